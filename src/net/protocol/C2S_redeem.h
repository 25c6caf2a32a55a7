#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_redeem_data {
    int32_t id = 0;
    std::optional<std::string> redeem_email;
    std::optional<std::string> mobile;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_redeem_data, id),
        BRIXEL_JSON_FIELD(C2S_redeem_data, redeem_email),
        BRIXEL_JSON_FIELD(C2S_redeem_data, mobile),
    };
};

// Redeems a gift card.
struct C2S_redeem : QuorelCore::C2SJsonProto<C2S_redeem_data> {
    C2S_redeem() : C2SJsonProto("C2S_redeem") {}
};

}  // namespace ProjectApp::Protocol
