#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_redeem : QuorelCore::C2SJsonProto {
    C2S_redeem() : C2SJsonProto("C2S_redeem") {}
};

}  // namespace ProjectApp::Protocol
