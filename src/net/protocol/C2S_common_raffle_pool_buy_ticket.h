#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_common_raffle_pool_buy_ticket : QuorelCore::BaseC2SJsonProto {
    C2S_common_raffle_pool_buy_ticket() : BaseC2SJsonProto("C2S_common_raffle_pool_buy_ticket") {}
};

}  // namespace ProjectApp::Protocol
