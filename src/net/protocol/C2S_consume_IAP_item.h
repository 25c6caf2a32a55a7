#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_consume_IAP_item_data {
    std::optional<std::string> productId;
    int32_t count = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_consume_IAP_item_data, productId),
        BRIXEL_JSON_FIELD(C2S_consume_IAP_item_data, count),
    };
};

// Consumes units of an owned product.
struct C2S_consume_IAP_item : QuorelCore::C2SJsonProto<C2S_consume_IAP_item_data> {
    C2S_consume_IAP_item() : C2SJsonProto("C2S_consume_IAP_item") {}
};

}  // namespace ProjectApp::Protocol
