#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_lucky_spin : QuorelCore::BaseC2SJsonProto {
    C2S_lucky_spin() : BaseC2SJsonProto("C2S_lucky_spin") {}
};

}  // namespace ProjectApp::Protocol
