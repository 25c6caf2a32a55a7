#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_timer_out : QuorelCore::S2CJsonProto {
    S2C_timer_out() { type = "S2C_timer_out"; }
};

}  // namespace ProjectApp::Protocol
