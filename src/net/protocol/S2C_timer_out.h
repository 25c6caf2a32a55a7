#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_timer_out : QuorelCore::BaseS2CJsonProto {
    S2C_timer_out() { type = "S2C_timer_out"; }
};

}  // namespace ProjectApp::Protocol
