#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_timer_del : QuorelCore::BaseS2CJsonProto {
    S2C_timer_del() { type = "S2C_timer_del"; }
};

}  // namespace ProjectApp::Protocol
