#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_redeem_invite : QuorelCore::BaseC2SJsonProto {
    C2S_redeem_invite() : BaseC2SJsonProto("C2S_redeem_invite") {}
};

}  // namespace ProjectApp::Protocol
