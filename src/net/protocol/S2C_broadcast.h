#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_broadcast : QuorelCore::BaseS2CJsonProto {
    S2C_broadcast() { type = "S2C_broadcast"; }
};

}  // namespace ProjectApp::Protocol
