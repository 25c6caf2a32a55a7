#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_daily_check_in : QuorelCore::S2CJsonProto {
    S2C_daily_check_in() { type = "S2C_daily_check_in"; }
};

}  // namespace ProjectApp::Protocol
