#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_get_common_raffle_reward : QuorelCore::S2CJsonProto {
    S2C_get_common_raffle_reward() { type = "S2C_get_common_raffle_reward"; }
};

}  // namespace ProjectApp::Protocol
