#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_common_raffle_history : QuorelCore::BaseS2CJsonProto {
    S2C_common_raffle_history() { type = "S2C_common_raffle_history"; }
};

}  // namespace ProjectApp::Protocol
