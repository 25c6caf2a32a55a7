/*
 * Gives the messages for rewards, chests, spins, rankings and broadcasts their names on the wire,
 * and adds no members of its own to them. A request passes its name to the base constructor, while
 * a reply assigns it to the inherited type member. Most names come in pairs that differ only in
 * the C2S_ or S2C_ prefix, but C2S_reward_control, C2S_game_finish and S2C_game_award_times have
 * no counterpart here.
 */
#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Daily rewards, spins, chests, promotion tasks, rankings and broadcasts. Each record names itself;
// the payloads come with the message catalogue.

struct C2S_app_promo_task : QuorelCore::C2SJsonProto {
    // The string must stay exactly as the server spells it, because type is what names the message
    // in the JSON; renaming the struct does not change it.
    C2S_app_promo_task() : C2SJsonProto("C2S_app_promo_task") {}
};

struct S2C_app_promo_task : QuorelCore::S2CJsonProto {
    // Set in the body because an inherited member cannot be named in this constructor's
    // initializer list.
    S2C_app_promo_task() { type = "S2C_app_promo_task"; }
};

struct C2S_daily_check_in : QuorelCore::C2SJsonProto {
    C2S_daily_check_in() : C2SJsonProto("C2S_daily_check_in") {}
};

struct S2C_daily_check_in : QuorelCore::S2CJsonProto {
    S2C_daily_check_in() { type = "S2C_daily_check_in"; }
};

struct C2S_daily_sign_in : QuorelCore::C2SJsonProto {
    C2S_daily_sign_in() : C2SJsonProto("C2S_daily_sign_in") {}
};

struct S2C_daily_sign_in : QuorelCore::S2CJsonProto {
    S2C_daily_sign_in() { type = "S2C_daily_sign_in"; }
};

struct C2S_free_chest : QuorelCore::C2SJsonProto {
    C2S_free_chest() : C2SJsonProto("C2S_free_chest") {}
};

struct S2C_free_chest : QuorelCore::S2CJsonProto {
    S2C_free_chest() { type = "S2C_free_chest"; }
};

struct C2S_lucky_spin : QuorelCore::C2SJsonProto {
    C2S_lucky_spin() : C2SJsonProto("C2S_lucky_spin") {}
};

struct S2C_lucky_spin : QuorelCore::S2CJsonProto {
    S2C_lucky_spin() { type = "S2C_lucky_spin"; }
};

struct C2S_reward : QuorelCore::C2SJsonProto {
    C2S_reward() : C2SJsonProto("C2S_reward") {}
};

struct S2C_reward : QuorelCore::S2CJsonProto {
    S2C_reward() { type = "S2C_reward"; }
};

struct C2S_reward_control : QuorelCore::C2SJsonProto {
    C2S_reward_control() : C2SJsonProto("C2S_reward_control") {}
};

struct C2S_game_finish : QuorelCore::C2SJsonProto {
    C2S_game_finish() : C2SJsonProto("C2S_game_finish") {}
};

// A reply whose name matches none of the requests above, so it cannot be paired with one by
// swapping the prefix.
struct S2C_game_award_times : QuorelCore::S2CJsonProto {
    S2C_game_award_times() { type = "S2C_game_award_times"; }
};

struct C2S_ranking_v2 : QuorelCore::C2SJsonProto {
    C2S_ranking_v2() : C2SJsonProto("C2S_ranking_v2") {}
};

struct S2C_ranking_v2 : QuorelCore::S2CJsonProto {
    S2C_ranking_v2() { type = "S2C_ranking_v2"; }
};

struct C2S_broadcast : QuorelCore::C2SJsonProto {
    C2S_broadcast() : C2SJsonProto("C2S_broadcast") {}
};

struct S2C_broadcast : QuorelCore::S2CJsonProto {
    S2C_broadcast() { type = "S2C_broadcast"; }
};

}  // namespace ProjectApp::Protocol
