#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_reward_control : QuorelCore::BaseC2SJsonProto {
    C2S_reward_control() : BaseC2SJsonProto("C2S_reward_control") {}
};

}  // namespace ProjectApp::Protocol
