/*
 * Answers a check-in with a coin figure and the check-in record, whose type comes from Basic.h.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/protocol/Basic.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_daily_check_in_data {
    int32_t credit = 0;
    // A pointer of its own inside data: credit can be read while this is null, so check it
    // separately.
    std::shared_ptr<BasicDailyCheckIn> daily_check_in;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_daily_check_in_data, credit),
        BRIXEL_JSON_FIELD(S2C_daily_check_in_data, daily_check_in),
    };
};

// The answer to a daily check-in.
struct S2C_daily_check_in : QuorelCore::S2CJsonProto<S2C_daily_check_in_data> {
    S2C_daily_check_in() { type = "S2C_daily_check_in"; }
};

}  // namespace ProjectApp::Protocol
