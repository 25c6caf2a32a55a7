#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_redeem_invite : QuorelCore::S2CJsonProto {
    S2C_redeem_invite() { type = "S2C_redeem_invite"; }
};

}  // namespace ProjectApp::Protocol
