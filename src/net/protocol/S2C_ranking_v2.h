#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_ranking_v2 : QuorelCore::BaseS2CJsonProto {
    S2C_ranking_v2() { type = "S2C_ranking_v2"; }
};

}  // namespace ProjectApp::Protocol
