#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_redeem : QuorelCore::BaseC2SJsonProto {
    C2S_redeem() : BaseC2SJsonProto("C2S_redeem") {}
};

}  // namespace ProjectApp::Protocol
