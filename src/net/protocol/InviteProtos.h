/*
 * Declares five pairs of request and reply records that differ only in the name they carry. A
 * request hands its name to the base constructor and a reply assigns it to an inherited member, so
 * either way the name is in place once the object is built.
 */
#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Invitations, wake-up commissions and the PayPal trial's friends. Each record names itself; the
// payloads come with the message catalogue.

struct C2S_invited : QuorelCore::C2SJsonProto {
    C2S_invited() : C2SJsonProto("C2S_invited") {}
};

struct S2C_invited : QuorelCore::S2CJsonProto {
    // type belongs to a base class, so it cannot stand in this constructor's initializer list and
    // is assigned in the body.
    S2C_invited() { type = "S2C_invited"; }
};

struct C2S_invite_wakeup : QuorelCore::C2SJsonProto {
    C2S_invite_wakeup() : C2SJsonProto("C2S_invite_wakeup") {}
};

struct S2C_invite_wakeup : QuorelCore::S2CJsonProto {
    S2C_invite_wakeup() { type = "S2C_invite_wakeup"; }
};

// This name begins with the whole name of C2S_invite_wakeup, so telling the two apart takes a full
// comparison, not a prefix test.
struct C2S_invite_wakeup_collect : QuorelCore::C2SJsonProto {
    C2S_invite_wakeup_collect() : C2SJsonProto("C2S_invite_wakeup_collect") {}
};

struct S2C_invite_wakeup_collect : QuorelCore::S2CJsonProto {
    S2C_invite_wakeup_collect() { type = "S2C_invite_wakeup_collect"; }
};

struct C2S_friends_info : QuorelCore::C2SJsonProto {
    C2S_friends_info() : C2SJsonProto("C2S_friends_info") {}
};

struct S2C_friends_info : QuorelCore::S2CJsonProto {
    S2C_friends_info() { type = "S2C_friends_info"; }
};

struct C2S_paypaltrial_reduce_time : QuorelCore::C2SJsonProto {
    C2S_paypaltrial_reduce_time() : C2SJsonProto("C2S_paypaltrial_reduce_time") {}
};

struct S2C_paypaltrial_reduce_time : QuorelCore::S2CJsonProto {
    S2C_paypaltrial_reduce_time() { type = "S2C_paypaltrial_reduce_time"; }
};

}  // namespace ProjectApp::Protocol
