#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_set_personal : QuorelCore::BaseC2SJsonProto {
    C2S_set_personal() : BaseC2SJsonProto("C2S_set_personal") {}
};

}  // namespace ProjectApp::Protocol
