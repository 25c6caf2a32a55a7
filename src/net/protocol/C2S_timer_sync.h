#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_timer_sync : QuorelCore::C2SJsonProto {
    C2S_timer_sync() : C2SJsonProto("C2S_timer_sync") {}
};

}  // namespace ProjectApp::Protocol
