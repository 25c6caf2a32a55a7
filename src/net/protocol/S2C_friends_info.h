#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_friends_info : QuorelCore::S2CJsonProto {
    S2C_friends_info() { type = "S2C_friends_info"; }
};

}  // namespace ProjectApp::Protocol
