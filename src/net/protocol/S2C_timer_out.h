#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/player/TimerCallBackData.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_timer_out_data {
    std::optional<std::string> id;
    // Seconds.
    int32_t timeout = 0;
    // Handed to the owner registered under its tag.
    std::shared_ptr<TimerCallBackData> data;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_timer_out_data, id),
        BRIXEL_JSON_FIELD(S2C_timer_out_data, timeout),
        BRIXEL_JSON_FIELD(S2C_timer_out_data, data),
    };
};

// A server timer that ran out.
struct S2C_timer_out : QuorelCore::S2CJsonProto<S2C_timer_out_data> {
    S2C_timer_out() { type = "S2C_timer_out"; }
};

}  // namespace ProjectApp::Protocol
