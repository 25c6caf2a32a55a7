#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_timer_del_data {
    std::optional<std::vector<std::string>> ids;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_timer_del_data, ids),
    };
};

// Drops server timers.
struct C2S_timer_del : QuorelCore::C2SJsonProto<C2S_timer_del_data> {
    C2S_timer_del() : C2SJsonProto("C2S_timer_del") {}
};

}  // namespace ProjectApp::Protocol
