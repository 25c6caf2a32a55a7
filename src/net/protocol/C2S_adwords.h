#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_adwords : QuorelCore::BaseC2SJsonProto {
    C2S_adwords() : BaseC2SJsonProto("C2S_adwords") {}
};

}  // namespace ProjectApp::Protocol
