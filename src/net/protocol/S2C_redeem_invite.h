#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_redeem_invite_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to an invitation redeem.
struct S2C_redeem_invite : QuorelCore::S2CJsonProto<S2C_redeem_invite_data> {
    S2C_redeem_invite() { type = "S2C_redeem_invite"; }
};

}  // namespace ProjectApp::Protocol
