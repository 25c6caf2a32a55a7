#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_invited : QuorelCore::C2SJsonProto {
    C2S_invited() : C2SJsonProto("C2S_invited") {}
};

}  // namespace ProjectApp::Protocol
