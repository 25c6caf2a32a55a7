/*
 * Builds a collect request that carries no arguments; the message name is all it tells the server.
 */
#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_invite_wakeup_collect_data {
    // No members to list, but the payload struct still needs its JsonFields.
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Collects the wake-up commissions.
struct C2S_invite_wakeup_collect : QuorelCore::C2SJsonProto<C2S_invite_wakeup_collect_data> {
    C2S_invite_wakeup_collect() : C2SJsonProto("C2S_invite_wakeup_collect") {}
};

}  // namespace ProjectApp::Protocol
