/*
 * Gives the messages for gift cards, coin exchange, counters and payouts their wire names.
 * Requests pass the name up through the base constructor; answers write it into the inherited type
 * field once the base is built. The records add no fields, so two of them differ only in their
 * type and their name.
 */
#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Gift cards and cash payouts. Each record names itself; the payloads come with the message
// catalogue.

struct C2S_gift_country : QuorelCore::C2SJsonProto {
    C2S_gift_country() : C2SJsonProto("C2S_gift_country") {}
};

struct S2C_gift_country : QuorelCore::S2CJsonProto {
    S2C_gift_country() { type = "S2C_gift_country"; }
};

struct C2S_gift_list : QuorelCore::C2SJsonProto {
    C2S_gift_list() : C2SJsonProto("C2S_gift_list") {}
};

struct S2C_gift_list : QuorelCore::S2CJsonProto {
    S2C_gift_list() { type = "S2C_gift_list"; }
};

struct C2S_redeem : QuorelCore::C2SJsonProto {
    C2S_redeem() : C2SJsonProto("C2S_redeem") {}
};

struct S2C_redeem : QuorelCore::S2CJsonProto {
    S2C_redeem() { type = "S2C_redeem"; }
};

// A message apart from C2S_redeem, with its own answer: the two names share a beginning but must
// not be swapped.
struct C2S_redeem_spec_coin : QuorelCore::C2SJsonProto {
    C2S_redeem_spec_coin() : C2SJsonProto("C2S_redeem_spec_coin") {}
};

struct S2C_redeem_spec_coin : QuorelCore::S2CJsonProto {
    S2C_redeem_spec_coin() { type = "S2C_redeem_spec_coin"; }
};

// Reading a counter takes a request and an answer, S2C_get_counter, while the add request below
// has no answer record beside it.
struct C2S_get_counter : QuorelCore::C2SJsonProto {
    C2S_get_counter() : C2SJsonProto("C2S_get_counter") {}
};

struct S2C_get_counter : QuorelCore::S2CJsonProto {
    S2C_get_counter() { type = "S2C_get_counter"; }
};

// The one request in this header without an S2C partner, so code that sends it finds no answer
// type here to wait for.
struct C2S_add_counter : QuorelCore::C2SJsonProto {
    C2S_add_counter() : C2SJsonProto("C2S_add_counter") {}
};

struct C2S_redeem_history : QuorelCore::C2SJsonProto {
    C2S_redeem_history() : C2SJsonProto("C2S_redeem_history") {}
};

struct S2C_redeem_history : QuorelCore::S2CJsonProto {
    S2C_redeem_history() { type = "S2C_redeem_history"; }
};

struct C2S_redeem_cash : QuorelCore::C2SJsonProto {
    C2S_redeem_cash() : C2SJsonProto("C2S_redeem_cash") {}
};

struct S2C_redeem_cash : QuorelCore::S2CJsonProto {
    S2C_redeem_cash() { type = "S2C_redeem_cash"; }
};

struct C2S_redeem_invite : QuorelCore::C2SJsonProto {
    C2S_redeem_invite() : C2SJsonProto("C2S_redeem_invite") {}
};

struct S2C_redeem_invite : QuorelCore::S2CJsonProto {
    S2C_redeem_invite() { type = "S2C_redeem_invite"; }
};

struct C2S_credit2USD : QuorelCore::C2SJsonProto {
    // The mixed case is part of the name: strings compare by exact character, so credit2usd would
    // be another message.
    C2S_credit2USD() : C2SJsonProto("C2S_credit2USD") {}
};

struct S2C_credit2USD : QuorelCore::S2CJsonProto {
    S2C_credit2USD() { type = "S2C_credit2USD"; }
};

}  // namespace ProjectApp::Protocol
