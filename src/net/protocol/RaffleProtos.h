/*
 * Gives the raffle's requests and answers their wire names. A C2S record hands its name to the
 * base constructor, while an S2C record assigns the inherited type field. Every request here has
 * an answer with the same name after the prefix, and no record adds a field of its own.
 */
#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// The raffle. Each record names itself; the payloads come with the message catalogue.

struct C2S_common_raffle_extra_info : QuorelCore::C2SJsonProto {
    // The string repeats the struct name by hand and nothing ties the two, so renaming the struct
    // leaves the name given to the base unchanged.
    C2S_common_raffle_extra_info() : C2SJsonProto("C2S_common_raffle_extra_info") {}
};

struct S2C_common_raffle_extra_info : QuorelCore::S2CJsonProto {
    // type belongs to the base, and an initialiser list can't set an inherited member, so the name
    // is assigned in the body.
    S2C_common_raffle_extra_info() { type = "S2C_common_raffle_extra_info"; }
};

struct C2S_common_raffle_history : QuorelCore::C2SJsonProto {
    C2S_common_raffle_history() : C2SJsonProto("C2S_common_raffle_history") {}
};

struct S2C_common_raffle_history : QuorelCore::S2CJsonProto {
    S2C_common_raffle_history() { type = "S2C_common_raffle_history"; }
};

struct C2S_common_raffle_pool_buy_ticket : QuorelCore::C2SJsonProto {
    C2S_common_raffle_pool_buy_ticket() : C2SJsonProto("C2S_common_raffle_pool_buy_ticket") {}
};

struct S2C_common_raffle_pool_buy_ticket : QuorelCore::S2CJsonProto {
    S2C_common_raffle_pool_buy_ticket() { type = "S2C_common_raffle_pool_buy_ticket"; }
};

struct C2S_common_raffle_pool_free_ticket : QuorelCore::C2SJsonProto {
    C2S_common_raffle_pool_free_ticket() : C2SJsonProto("C2S_common_raffle_pool_free_ticket") {}
};

struct S2C_common_raffle_pool_free_ticket : QuorelCore::S2CJsonProto {
    S2C_common_raffle_pool_free_ticket() { type = "S2C_common_raffle_pool_free_ticket"; }
};

struct C2S_get_common_raffle_reward : QuorelCore::C2SJsonProto {
    C2S_get_common_raffle_reward() : C2SJsonProto("C2S_get_common_raffle_reward") {}
};

struct S2C_get_common_raffle_reward : QuorelCore::S2CJsonProto {
    S2C_get_common_raffle_reward() { type = "S2C_get_common_raffle_reward"; }
};

}  // namespace ProjectApp::Protocol
