#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_daily_check_in : QuorelCore::BaseS2CJsonProto {
    S2C_daily_check_in() { type = "S2C_daily_check_in"; }
};

}  // namespace ProjectApp::Protocol
