#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_ranking_v2 : QuorelCore::BaseC2SJsonProto {
    C2S_ranking_v2() : BaseC2SJsonProto("C2S_ranking_v2") {}
};

}  // namespace ProjectApp::Protocol
