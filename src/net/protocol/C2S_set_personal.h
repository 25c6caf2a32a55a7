#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_set_personal : QuorelCore::C2SJsonProto {
    C2S_set_personal() : C2SJsonProto("C2S_set_personal") {}
};

}  // namespace ProjectApp::Protocol
