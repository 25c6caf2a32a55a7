#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_invite_wakeup : QuorelCore::C2SJsonProto {
    C2S_invite_wakeup() : C2SJsonProto("C2S_invite_wakeup") {}
};

}  // namespace ProjectApp::Protocol
