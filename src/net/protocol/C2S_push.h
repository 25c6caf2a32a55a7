#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_push_data {
    std::optional<std::string> type;
    std::optional<std::string> content;
    std::optional<std::string> title;
    int64_t start = 0;
    int64_t end = 0;
    int32_t interval = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_push_data, type),  BRIXEL_JSON_FIELD(C2S_push_data, content),
        BRIXEL_JSON_FIELD(C2S_push_data, title), BRIXEL_JSON_FIELD(C2S_push_data, start),
        BRIXEL_JSON_FIELD(C2S_push_data, end),   BRIXEL_JSON_FIELD(C2S_push_data, interval),
    };
};

// Schedules a push notice between start and end, every interval seconds.
struct C2S_push : QuorelCore::C2SJsonProto<C2S_push_data> {
    C2S_push() : C2SJsonProto("C2S_push") {}
};

}  // namespace ProjectApp::Protocol
