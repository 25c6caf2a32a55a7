#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_credit2USD : QuorelCore::BaseC2SJsonProto {
    C2S_credit2USD() : BaseC2SJsonProto("C2S_credit2USD") {}
};

}  // namespace ProjectApp::Protocol
