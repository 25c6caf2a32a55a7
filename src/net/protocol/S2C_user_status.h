#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_user_status : QuorelCore::BaseS2CJsonProto {
    S2C_user_status() { type = "S2C_user_status"; }
};

}  // namespace ProjectApp::Protocol
