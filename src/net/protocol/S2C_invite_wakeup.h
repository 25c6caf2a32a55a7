/*
 * Defines a reply without payload fields: its data type lists no JSON members, and the constructor
 * sets the type name.
 */
#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_invite_wakeup_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to a wake-up.
struct S2C_invite_wakeup : QuorelCore::S2CJsonProto<S2C_invite_wakeup_data> {
    S2C_invite_wakeup() { type = "S2C_invite_wakeup"; }
};

}  // namespace ProjectApp::Protocol
