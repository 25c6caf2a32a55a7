#pragma once

#include <cstdint>
#include <memory>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// Win rates of the three prize grades during a reveal.
struct Probability {
    float reward1 = 0.0f;
    float reward2 = 0.0f;
    float reward3 = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Probability, reward1),
        BRIXEL_JSON_FIELD(Probability, reward2),
        BRIXEL_JSON_FIELD(Probability, reward3),
    };
};

struct S2C_common_raffle_extra_info_data {
    // Tickets held in the current draw.
    int32_t ticket = 0;
    int32_t rank = 0;
    // Progress of the current draw, 0 to 1.
    double progress = 0.0;
    int32_t is_free = 0;
    // When the current draw is revealed; 0 when none is.
    int64_t reveal_time = 0;
    int64_t now = 0;
    // 1: the last draw's prize is still to be shown.
    int32_t last_reward = 0;
    int32_t credit = 0;
    int32_t USDs = 0;
    // 2 coins, otherwise dollars.
    int32_t reward_type = 0;
    std::shared_ptr<Probability> probability;
    // When the last ticket was bought with a rewarded video.
    int64_t last_ad_buy_time = 0;
    int32_t ad_lefts = 0;
    int32_t cur_buy_cnt0 = 0;
    int32_t cur_buy_cnt1 = 0;
    int32_t cur_buy_cnt2 = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, ticket),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, rank),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, progress),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, is_free),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, reveal_time),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, now),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, last_reward),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, credit),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, USDs),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, reward_type),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, probability),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, last_ad_buy_time),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, ad_lefts),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, cur_buy_cnt0),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, cur_buy_cnt1),
        BRIXEL_JSON_FIELD(S2C_common_raffle_extra_info_data, cur_buy_cnt2),
    };
};

// The player's raffle state.
struct S2C_common_raffle_extra_info : QuorelCore::S2CJsonProto<S2C_common_raffle_extra_info_data> {
    S2C_common_raffle_extra_info() { type = "S2C_common_raffle_extra_info"; }
};

}  // namespace ProjectApp::Protocol
