#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_reg_login : QuorelCore::BaseS2CJsonProto {
    S2C_reg_login() { type = "S2C_reg_login"; }
};

}  // namespace ProjectApp::Protocol
