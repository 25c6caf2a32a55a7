#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_invited : QuorelCore::BaseC2SJsonProto {
    C2S_invited() : BaseC2SJsonProto("C2S_invited") {}
};

}  // namespace ProjectApp::Protocol
