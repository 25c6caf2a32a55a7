#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_reg_login : QuorelCore::BaseC2SJsonProto {
    C2S_reg_login() : BaseC2SJsonProto("C2S_reg_login") {}
};

}  // namespace ProjectApp::Protocol
