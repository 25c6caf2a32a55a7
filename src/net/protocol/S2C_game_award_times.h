/*
 * Reports one game's award count together with a coin figure, all in one payload record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_game_award_times_data {
    // Says which game the two numbers belong to; when it is unset they can't be matched to a game,
    // so check it before storing them.
    std::optional<std::string> game;
    int32_t credit = 0;
    int32_t times = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_game_award_times_data, game),
        BRIXEL_JSON_FIELD(S2C_game_award_times_data, credit),
        BRIXEL_JSON_FIELD(S2C_game_award_times_data, times),
    };
};

// A game's award count.
struct S2C_game_award_times : QuorelCore::S2CJsonProto<S2C_game_award_times_data> {
    S2C_game_award_times() { type = "S2C_game_award_times"; }
};

}  // namespace ProjectApp::Protocol
