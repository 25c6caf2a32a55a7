/*
 * Defines the timer messages as thin envelopes that differ by direction and name. Requests pass
 * their name to the base constructor, while replies assign type once the base is built. Adding,
 * deleting and syncing come as pairs of request and reply.
 */
#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// The server-backed timers. Each record names itself; the payloads come with the message catalogue.

struct C2S_timer_add : QuorelCore::C2SJsonProto {
    C2S_timer_add() : C2SJsonProto("C2S_timer_add") {}
};

struct S2C_timer_add : QuorelCore::S2CJsonProto {
    S2C_timer_add() { type = "S2C_timer_add"; }
};

struct C2S_timer_del : QuorelCore::C2SJsonProto {
    C2S_timer_del() : C2SJsonProto("C2S_timer_del") {}
};

struct S2C_timer_del : QuorelCore::S2CJsonProto {
    S2C_timer_del() { type = "S2C_timer_del"; }
};

struct C2S_timer_sync : QuorelCore::C2SJsonProto {
    C2S_timer_sync() : C2SJsonProto("C2S_timer_sync") {}
};

struct S2C_timer_sync : QuorelCore::S2CJsonProto {
    S2C_timer_sync() { type = "S2C_timer_sync"; }
};

// Has no matching request among these records, unlike the other replies here.
struct S2C_timer_out : QuorelCore::S2CJsonProto {
    S2C_timer_out() { type = "S2C_timer_out"; }
};

}  // namespace ProjectApp::Protocol
