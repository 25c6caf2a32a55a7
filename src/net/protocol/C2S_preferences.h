#pragma once

#include <tuple>

#include "data/config/JsonCodec.h"
#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/JsonValue.h"

namespace ProjectApp::Protocol {

// The changed fields of the preferences document, one member per field.
struct C2S_preferences : QuorelCore::C2SJsonProto {
    JsonValueMap data;

    C2S_preferences() : C2SJsonProto("C2S_preferences") {}

    static constexpr auto JsonFields = std::tuple{
        BRIXEL_JSON_FIELD(C2S_preferences, type),
        BRIXEL_JSON_FIELD(C2S_preferences, data),
    };
};

// The top-level members of the game-data document that differ from the
// server's copy.
struct C2S_game_data : QuorelCore::C2SJsonProto {
    JsonValueMap data;

    C2S_game_data() : C2SJsonProto("C2S_game_data") {}

    static constexpr auto JsonFields = std::tuple{
        BRIXEL_JSON_FIELD(C2S_game_data, type),
        BRIXEL_JSON_FIELD(C2S_game_data, data),
    };
};

}  // namespace ProjectApp::Protocol
