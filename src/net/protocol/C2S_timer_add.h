#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_timer_add : QuorelCore::BaseC2SJsonProto {
    C2S_timer_add() : BaseC2SJsonProto("C2S_timer_add") {}
};

}  // namespace ProjectApp::Protocol
