/*
 * Defines a reply whose payload declares no JSON fields, so the type name set in the constructor
 * is all it adds to the envelope.
 */
#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_invite_wakeup_collect_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to collected wake-up commissions.
struct S2C_invite_wakeup_collect : QuorelCore::S2CJsonProto<S2C_invite_wakeup_collect_data> {
    S2C_invite_wakeup_collect() { type = "S2C_invite_wakeup_collect"; }
};

}  // namespace ProjectApp::Protocol
