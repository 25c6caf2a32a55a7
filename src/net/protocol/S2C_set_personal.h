#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_set_personal : QuorelCore::BaseS2CJsonProto {
    S2C_set_personal() { type = "S2C_set_personal"; }
};

}  // namespace ProjectApp::Protocol
