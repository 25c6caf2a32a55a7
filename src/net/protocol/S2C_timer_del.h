#pragma once

#include <cstdint>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_timer_del_data {
    // Server timers now held.
    int32_t timer_cnt = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_timer_del_data, timer_cnt),
    };
};

// The answer to dropped server timers.
struct S2C_timer_del : QuorelCore::S2CJsonProto<S2C_timer_del_data> {
    S2C_timer_del() { type = "S2C_timer_del"; }
};

}  // namespace ProjectApp::Protocol
