#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/player/TimerCallBackData.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One timer the server holds; times in seconds.
struct TimerData {
    std::optional<std::string> id;
    int32_t timeout = 0;
    // Seconds already run.
    int32_t elapsed = 0;
    std::shared_ptr<TimerCallBackData> data;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(TimerData, id),
        BRIXEL_JSON_FIELD(TimerData, timeout),
        BRIXEL_JSON_FIELD(TimerData, elapsed),
        BRIXEL_JSON_FIELD(TimerData, data),
    };
};

}  // namespace ProjectApp::Protocol
