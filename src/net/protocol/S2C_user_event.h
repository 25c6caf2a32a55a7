#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_user_event : QuorelCore::BaseS2CJsonProto {
    S2C_user_event() { type = "S2C_user_event"; }
};

}  // namespace ProjectApp::Protocol
