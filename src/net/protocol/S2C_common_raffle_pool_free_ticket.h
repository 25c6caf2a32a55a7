#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_common_raffle_pool_free_ticket : QuorelCore::BaseS2CJsonProto {
    S2C_common_raffle_pool_free_ticket() { type = "S2C_common_raffle_pool_free_ticket"; }
};

}  // namespace ProjectApp::Protocol
