#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_invite_wakeup : QuorelCore::BaseC2SJsonProto {
    C2S_invite_wakeup() : BaseC2SJsonProto("C2S_invite_wakeup") {}
};

}  // namespace ProjectApp::Protocol
