#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_common_raffle_extra_info : QuorelCore::BaseC2SJsonProto {
    C2S_common_raffle_extra_info() : BaseC2SJsonProto("C2S_common_raffle_extra_info") {}
};

}  // namespace ProjectApp::Protocol
