#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/player/TimerCallBackData.h"
#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_timer_add_data {
    std::optional<std::string> id;
    int32_t timeout = 0;
    std::shared_ptr<TimerCallBackData> data;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_timer_add_data, id),
        BRIXEL_JSON_FIELD(C2S_timer_add_data, timeout),
        BRIXEL_JSON_FIELD(C2S_timer_add_data, data),
    };
};

// Hands a timer to the server, or edits its timeout (seconds).
struct C2S_timer_add : QuorelCore::C2SJsonProto<C2S_timer_add_data> {
    C2S_timer_add() : C2SJsonProto("C2S_timer_add") {}
};

}  // namespace ProjectApp::Protocol
