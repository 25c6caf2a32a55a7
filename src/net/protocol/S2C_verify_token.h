#pragma once

#include <cstdint>
#include <memory>

#include "net/protocol/IAPItem.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_verify_token_data {
    // 0 when the subscription is valid.
    int32_t status = 0;
    std::shared_ptr<QuorelCore::Data::IAPItem> IAP_item;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_verify_token_data, status),
        BRIXEL_JSON_FIELD(S2C_verify_token_data, IAP_item),
    };
};

// The answer to a verified subscription purchase.
struct S2C_verify_token : QuorelCore::S2CJsonProto<S2C_verify_token_data> {
    S2C_verify_token() { type = "S2C_verify_token"; }
};

}  // namespace ProjectApp::Protocol
