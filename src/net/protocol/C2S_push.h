#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_push : QuorelCore::BaseC2SJsonProto {
    C2S_push() : BaseC2SJsonProto("C2S_push") {}
};

}  // namespace ProjectApp::Protocol
