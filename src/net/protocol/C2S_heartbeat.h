#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_heartbeat : QuorelCore::BaseC2SJsonProto {
    C2S_heartbeat() : BaseC2SJsonProto("C2S_heartbeat") {}
};

}  // namespace ProjectApp::Protocol
