#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_reward_control_data {
    int32_t switch_ = 0;
    std::optional<std::string> game;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        QuorelCore::JsonField{"switch", &C2S_reward_control_data::switch_},
        BRIXEL_JSON_FIELD(C2S_reward_control_data, game),
    };
};

// Switches a game's rewards.
struct C2S_reward_control : QuorelCore::C2SJsonProto<C2S_reward_control_data> {
    C2S_reward_control() : C2SJsonProto("C2S_reward_control") {}
};

}  // namespace ProjectApp::Protocol
