#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_timer_sync_data {
    std::optional<std::vector<std::string>> ids;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_timer_sync_data, ids),
    };
};

// Asks for the named server timers; null ids asks for all.
struct C2S_timer_sync : QuorelCore::C2SJsonProto<C2S_timer_sync_data> {
    C2S_timer_sync() : C2SJsonProto("C2S_timer_sync") {}
};

}  // namespace ProjectApp::Protocol
