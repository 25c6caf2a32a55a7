#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_gift_list : QuorelCore::BaseC2SJsonProto {
    C2S_gift_list() : BaseC2SJsonProto("C2S_gift_list") {}
};

}  // namespace ProjectApp::Protocol
