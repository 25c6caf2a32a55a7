#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Scheduled native pushes. Each record names itself; the payloads come with the message catalogue.

struct C2S_push : QuorelCore::C2SJsonProto {
    C2S_push() : C2SJsonProto("C2S_push") {}
};

struct S2C_push : QuorelCore::S2CJsonProto {
    S2C_push() { type = "S2C_push"; }
};

struct C2S_clear_push : QuorelCore::C2SJsonProto {
    C2S_clear_push() : C2SJsonProto("C2S_clear_push") {}
};

}  // namespace ProjectApp::Protocol
