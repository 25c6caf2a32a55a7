#pragma once

#include <tuple>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/JsonValue.h"
#include "util/json/JsonCodec.h"

namespace ProjectApp::Protocol {

// The changed fields of the preferences document, one member per field.
struct C2S_preferences : QuorelCore::C2SJsonProto<JsonValueMap> {
    C2S_preferences() : C2SJsonProto("C2S_preferences") {}
};

// The top-level members of the game-data document that differ from the
// server's copy.
struct C2S_game_data : QuorelCore::C2SJsonProto<JsonValueMap> {
    C2S_game_data() : C2SJsonProto("C2S_game_data") {}
};

}  // namespace ProjectApp::Protocol
