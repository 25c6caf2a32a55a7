#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_get_counter : QuorelCore::BaseC2SJsonProto {
    C2S_get_counter() : BaseC2SJsonProto("C2S_get_counter") {}
};

}  // namespace ProjectApp::Protocol
