#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_redeem_history : QuorelCore::C2SJsonProto {
    C2S_redeem_history() : C2SJsonProto("C2S_redeem_history") {}
};

}  // namespace ProjectApp::Protocol
