#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_gift_list : QuorelCore::C2SJsonProto {
    C2S_gift_list() : C2SJsonProto("C2S_gift_list") {}
};

}  // namespace ProjectApp::Protocol
