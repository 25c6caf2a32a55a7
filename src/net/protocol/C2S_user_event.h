/*
 * Sends a session time and a list of user events to the server as the payload of one named
 * request.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/UserEvent.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_user_event_data {
    int64_t session_time = 0;
    // Starts as an engaged, empty list, so events can be appended at once; null is a separate
    // state.
    std::optional<std::vector<UserEvent>> events = std::vector<UserEvent>{};

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_user_event_data, session_time),
        BRIXEL_JSON_FIELD(C2S_user_event_data, events),
    };
};

// Session statistics: events since the app's launch time.
struct C2S_user_event : QuorelCore::C2SJsonProto<C2S_user_event_data> {
    C2S_user_event() : C2SJsonProto("C2S_user_event") {}
};

}  // namespace ProjectApp::Protocol
