#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_friends_info : QuorelCore::BaseC2SJsonProto {
    C2S_friends_info() : BaseC2SJsonProto("C2S_friends_info") {}
};

}  // namespace ProjectApp::Protocol
