#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_add_counter : QuorelCore::C2SJsonProto {
    C2S_add_counter() : C2SJsonProto("C2S_add_counter") {}
};

}  // namespace ProjectApp::Protocol
