/*
 * Builds the request that clears push notices, listing their kinds under data.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_clear_push_data {
    // Starts as an empty list rather than null, so a caller can append through types-> at once;
    // assigning nullopt takes that away.
    std::optional<std::vector<std::string>> types = std::vector<std::string>{};

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_clear_push_data, types),
    };
};

// Clears the push notices of these kinds.
struct C2S_clear_push : QuorelCore::C2SJsonProto<C2S_clear_push_data> {
    C2S_clear_push() : C2SJsonProto("C2S_clear_push") {}
};

}  // namespace ProjectApp::Protocol
