#pragma once

#include <cstdint>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_heartbeat_data {
    // Server time, seconds.
    int64_t time = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_heartbeat_data, time),
    };
};

// The answer to a heartbeat.
struct S2C_heartbeat : QuorelCore::S2CJsonProto<S2C_heartbeat_data> {
    S2C_heartbeat() { type = "S2C_heartbeat"; }
};

}  // namespace ProjectApp::Protocol
