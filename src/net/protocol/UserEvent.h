#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One session event: its key and its occurrences since the last report.
struct UserEvent {
    std::optional<std::string> e;
    int32_t times = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(UserEvent, e),
        BRIXEL_JSON_FIELD(UserEvent, times),
    };
};

}  // namespace ProjectApp::Protocol
