/*
 * Describes the timer sync reply: two limits and the list of held timers, mapped to JSON by one
 * field list and wrapped in the named envelope.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "net/protocol/TimerData.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_timer_sync_data {
    // Shortest timeout the server accepts, seconds.
    int32_t min_timeout = 0;
    // Most timers it holds.
    int32_t max_count = 0;
    // Null until set, which differs from an empty list. An entry with timeout 600 and elapsed 150
    // has 450 seconds left to run.
    std::shared_ptr<std::vector<TimerData>> timers;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_timer_sync_data, min_timeout),
        BRIXEL_JSON_FIELD(S2C_timer_sync_data, max_count),
        BRIXEL_JSON_FIELD(S2C_timer_sync_data, timers),
    };
};

// The server's timers.
struct S2C_timer_sync : QuorelCore::S2CJsonProto<S2C_timer_sync_data> {
    S2C_timer_sync() { type = "S2C_timer_sync"; }
};

}  // namespace ProjectApp::Protocol
