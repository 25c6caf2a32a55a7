#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_invite_wakeup_collect : QuorelCore::BaseS2CJsonProto {
    S2C_invite_wakeup_collect() { type = "S2C_invite_wakeup_collect"; }
};

}  // namespace ProjectApp::Protocol
