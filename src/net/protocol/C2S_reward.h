#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_reward : QuorelCore::BaseC2SJsonProto {
    C2S_reward() : BaseC2SJsonProto("C2S_reward") {}
};

}  // namespace ProjectApp::Protocol
