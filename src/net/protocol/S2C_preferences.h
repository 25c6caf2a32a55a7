#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_preferences : QuorelCore::S2CJsonProto {
    S2C_preferences() { type = "S2C_preferences"; }
};

}  // namespace ProjectApp::Protocol
