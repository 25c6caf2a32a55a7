#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_redeem_history : QuorelCore::BaseC2SJsonProto {
    C2S_redeem_history() : BaseC2SJsonProto("C2S_redeem_history") {}
};

}  // namespace ProjectApp::Protocol
