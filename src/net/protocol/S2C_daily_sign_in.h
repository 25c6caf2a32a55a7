/*
 * Answers a sign-in with three plain values held in data.
 */
#pragma once

#include <cstdint>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_daily_sign_in_data {
    // None of the three fields is optional, so 0, 0 and false are also what a fresh record holds
    // and don't prove that the server sent them.
    int32_t credit = 0;
    int32_t days = 0;
    bool extra = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_daily_sign_in_data, credit),
        BRIXEL_JSON_FIELD(S2C_daily_sign_in_data, days),
        BRIXEL_JSON_FIELD(S2C_daily_sign_in_data, extra),
    };
};

// The answer to a daily sign-in.
struct S2C_daily_sign_in : QuorelCore::S2CJsonProto<S2C_daily_sign_in_data> {
    S2C_daily_sign_in() { type = "S2C_daily_sign_in"; }
};

}  // namespace ProjectApp::Protocol
