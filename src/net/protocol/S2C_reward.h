/*
 * Describes the reward reply: a payload with a name, a list of credits and a nested video record,
 * mapped to JSON by field lists. The list and the video record start null, so both need a check
 * before use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// Rewarded videos left and when the next one comes.
struct RewardVideo {
    // Starts at 0, so a default record reads as no videos left.
    int32_t left = 0;
    int64_t inc_time = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(RewardVideo, left),
        BRIXEL_JSON_FIELD(RewardVideo, inc_time),
    };
};

struct S2C_reward_data {
    std::optional<std::string> name;
    // Null means that no list was set, which differs from an empty list.
    std::shared_ptr<std::vector<int32_t>> credits;
    std::shared_ptr<RewardVideo> reward_video;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_reward_data, name),
        BRIXEL_JSON_FIELD(S2C_reward_data, credits),
        BRIXEL_JSON_FIELD(S2C_reward_data, reward_video),
    };
};

// The answer to a reward.
struct S2C_reward : QuorelCore::S2CJsonProto<S2C_reward_data> {
    S2C_reward() { type = "S2C_reward"; }
};

}  // namespace ProjectApp::Protocol
