/*
 * Returns one named counter, the answer to C2S_get_counter.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_get_counter_data {
    // Identifies the counter, which matters when several have been asked for: cnt alone doesn't
    // say which one it is.
    std::optional<std::string> name;
    // The counter's value.
    int32_t cnt = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_get_counter_data, name),
        BRIXEL_JSON_FIELD(S2C_get_counter_data, cnt),
    };
};

// A counter's value.
struct S2C_get_counter : QuorelCore::S2CJsonProto<S2C_get_counter_data> {
    S2C_get_counter() { type = "S2C_get_counter"; }
};

}  // namespace ProjectApp::Protocol
