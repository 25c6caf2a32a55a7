#pragma once

#include <cstdint>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_invited_data {
    // 1 when the code was accepted.
    int32_t invited = 0;
    // Coins granted to the invited player.
    int32_t credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_invited_data, invited),
        BRIXEL_JSON_FIELD(S2C_invited_data, credit),
    };
};

// The answer to an inviter's code.
struct S2C_invited : QuorelCore::S2CJsonProto<S2C_invited_data> {
    S2C_invited() { type = "S2C_invited"; }
};

}  // namespace ProjectApp::Protocol
