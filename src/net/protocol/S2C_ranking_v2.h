#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_ranking_v2 : QuorelCore::S2CJsonProto {
    S2C_ranking_v2() { type = "S2C_ranking_v2"; }
};

}  // namespace ProjectApp::Protocol
