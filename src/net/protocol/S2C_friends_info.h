#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_friends_info : QuorelCore::BaseS2CJsonProto {
    S2C_friends_info() { type = "S2C_friends_info"; }
};

}  // namespace ProjectApp::Protocol
