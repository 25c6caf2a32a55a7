/*
 * Builds a claim that carries no arguments, so the message name alone tells the server what is
 * wanted.
 */
#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_get_common_raffle_reward_data {
    // The empty list still has to be declared, since the payload is a struct described by its
    // JsonFields.
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Claims the raffle prize.
struct C2S_get_common_raffle_reward : QuorelCore::C2SJsonProto<C2S_get_common_raffle_reward_data> {
    C2S_get_common_raffle_reward() : C2SJsonProto("C2S_get_common_raffle_reward") {}
};

}  // namespace ProjectApp::Protocol
