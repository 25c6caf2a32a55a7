/*
 * Builds the request that raises a named counter, with the payload carried under data in the
 * envelope.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_add_counter_data {
    std::optional<std::string> name;
    // Starts at 1, so a caller that sets only the name adds one.
    int32_t cnt = 1;
    // Written inside data, apart from the envelope's own type, which holds the message name.
    std::optional<std::string> type;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_add_counter_data, name),
        BRIXEL_JSON_FIELD(C2S_add_counter_data, cnt),
        BRIXEL_JSON_FIELD(C2S_add_counter_data, type),
    };
};

// Adds to a server counter.
struct C2S_add_counter : QuorelCore::C2SJsonProto<C2S_add_counter_data> {
    C2S_add_counter() : C2SJsonProto("C2S_add_counter") {}
};

}  // namespace ProjectApp::Protocol
