#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_game_finish_data {
    std::optional<std::string> game;
    int32_t id = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_game_finish_data, game),
        BRIXEL_JSON_FIELD(C2S_game_finish_data, id),
    };
};

// Reports a finished game.
struct C2S_game_finish : QuorelCore::C2SJsonProto<C2S_game_finish_data> {
    C2S_game_finish() : C2SJsonProto("C2S_game_finish") {}
};

}  // namespace ProjectApp::Protocol
