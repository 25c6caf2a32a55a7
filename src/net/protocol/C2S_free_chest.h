#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_free_chest : QuorelCore::BaseC2SJsonProto {
    C2S_free_chest() : BaseC2SJsonProto("C2S_free_chest") {}
};

}  // namespace ProjectApp::Protocol
