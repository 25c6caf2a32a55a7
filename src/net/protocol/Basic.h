#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/IAPItem.h"
#include "util/json/JsonApart.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// A counted allowance of the balances; not read.
struct GameCount {
    int32_t left = 0;
    int64_t inc_time = 0;
    int32_t left_add = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(GameCount, left),
        BRIXEL_JSON_FIELD(GameCount, inc_time),
        BRIXEL_JSON_FIELD(GameCount, left_add),
    };
};

// The free chest: its time and coins (also the payload of the free-chest reply).
struct FreeChest {
    int64_t time = 0;
    int32_t credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(FreeChest, time),
        BRIXEL_JSON_FIELD(FreeChest, credit),
    };
};

// The daily check-in state of the balances; kept, not read.
struct BasicDailyCheckIn {
    int32_t day = 0;
    int64_t next_time = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(BasicDailyCheckIn, day),
        BRIXEL_JSON_FIELD(BasicDailyCheckIn, next_time),
    };
};

// The state of one promotion task of the offers panel, by its key.
struct AppPromoTaskState {
    static constexpr int32_t NotAcceptedState = 0;
    static constexpr int32_t StartedState = 1;
    static constexpr int32_t FinishedState = 2;

    std::optional<std::string> name;
    int32_t state = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(AppPromoTaskState, name),
        BRIXEL_JSON_FIELD(AppPromoTaskState, state),
    };
};

// The cash engine's balances in US dollars: PP is the current reward, which
// every e-wallet balance change replaces.
struct SPEC_COIN_Basic {
    float PP = 0.0f;
    float GP = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SPEC_COIN_Basic, PP),
        BRIXEL_JSON_FIELD(SPEC_COIN_Basic, GP),
    };
};

// One redeemed invitation reward; not read.
struct InviteHistory {
    int32_t id = 0;
    int32_t price = 0;
    int32_t cnt = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(InviteHistory, id),
        BRIXEL_JSON_FIELD(InviteHistory, price),
        BRIXEL_JSON_FIELD(InviteHistory, cnt),
    };
};

// Redeemed invitation rewards; kept, not read.
struct RedeemInvite {
    std::shared_ptr<std::vector<InviteHistory>> INVITE;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(RedeemInvite, INVITE),
    };
};

// The player's balances and switches. An info push carries only the members the
// server fills; readers that merge it test the received text for the keys.
struct Basic {
    std::shared_ptr<GameCount> lucky_spin;
    std::shared_ptr<GameCount> reward_video;
    std::shared_ptr<FreeChest> freechest;
    std::shared_ptr<std::vector<AppPromoTaskState>> app_promo_tasks;
    std::shared_ptr<BasicDailyCheckIn> daily_check_in;
    // Coin balance.
    int32_t credit = 0;
    // Cash balance, US dollars.
    double USD = 0.0;
    std::shared_ptr<SPEC_COIN_Basic> SPEC_COIN;
    double IDP = 0.0;
    // Whether rewards may be cash.
    bool gifts_switch = false;
    // The products the player owns.
    std::shared_ptr<std::vector<QuorelCore::Data::IAPItem>> IAP_items;
    std::shared_ptr<RedeemInvite> REDEEM_INVITEs;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Basic, lucky_spin),
        BRIXEL_JSON_FIELD(Basic, reward_video),
        BRIXEL_JSON_FIELD(Basic, freechest),
        BRIXEL_JSON_FIELD(Basic, app_promo_tasks),
        BRIXEL_JSON_FIELD(Basic, daily_check_in),
        BRIXEL_JSON_FIELD(Basic, credit),
        BRIXEL_JSON_FIELD(Basic, USD),
        BRIXEL_JSON_FIELD(Basic, SPEC_COIN),
        BRIXEL_JSON_FIELD(Basic, IDP),
        BRIXEL_JSON_FIELD(Basic, gifts_switch),
        BRIXEL_JSON_FIELD(Basic, IAP_items),
        BRIXEL_JSON_FIELD(Basic, REDEEM_INVITEs),
    };
};

BRIXEL_JSON_APART(Basic);

}  // namespace ProjectApp::Protocol
