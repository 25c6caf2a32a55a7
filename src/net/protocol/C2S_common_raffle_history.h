#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_common_raffle_history : QuorelCore::BaseC2SJsonProto {
    C2S_common_raffle_history() : BaseC2SJsonProto("C2S_common_raffle_history") {}
};

}  // namespace ProjectApp::Protocol
