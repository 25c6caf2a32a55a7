#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_get_counter_data {
    std::optional<std::string> name;
    std::optional<std::string> type;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_get_counter_data, name),
        BRIXEL_JSON_FIELD(C2S_get_counter_data, type),
    };
};

// Asks for a server counter.
struct C2S_get_counter : QuorelCore::C2SJsonProto<C2S_get_counter_data> {
    C2S_get_counter() : C2SJsonProto("C2S_get_counter") {}
};

}  // namespace ProjectApp::Protocol
