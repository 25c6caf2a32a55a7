#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_broadcast : QuorelCore::BaseC2SJsonProto {
    C2S_broadcast() : BaseC2SJsonProto("C2S_broadcast") {}
};

}  // namespace ProjectApp::Protocol
