#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_preferences : QuorelCore::BaseS2CJsonProto {
    S2C_preferences() { type = "S2C_preferences"; }
};

}  // namespace ProjectApp::Protocol
