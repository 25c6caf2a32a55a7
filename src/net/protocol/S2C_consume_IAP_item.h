/*
 * Reports how consuming units of a store product went, naming the product, the count and a status.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// A fresh record already has status 0, the success value, so status means something only once data
// is known to be non-null.
struct S2C_consume_IAP_item_data {
    std::optional<std::string> productId;
    int32_t count = 0;
    // 0 on success.
    int32_t status = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_consume_IAP_item_data, productId),
        BRIXEL_JSON_FIELD(S2C_consume_IAP_item_data, count),
        BRIXEL_JSON_FIELD(S2C_consume_IAP_item_data, status),
    };
};

// The answer to consumed product units.
struct S2C_consume_IAP_item : QuorelCore::S2CJsonProto<S2C_consume_IAP_item_data> {
    S2C_consume_IAP_item() { type = "S2C_consume_IAP_item"; }
};

}  // namespace ProjectApp::Protocol
