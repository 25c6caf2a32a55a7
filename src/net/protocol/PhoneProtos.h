#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// The phone binding. Each record names itself; the payloads come with the message catalogue.

struct C2S_get_verify_code : QuorelCore::C2SJsonProto {
    C2S_get_verify_code() : C2SJsonProto("C2S_get_verify_code") {}
};

struct S2C_get_verify_code : QuorelCore::S2CJsonProto {
    S2C_get_verify_code() { type = "S2C_get_verify_code"; }
};

struct C2S_verify_code : QuorelCore::C2SJsonProto {
    C2S_verify_code() : C2SJsonProto("C2S_verify_code") {}
};

struct S2C_verify_code : QuorelCore::S2CJsonProto {
    S2C_verify_code() { type = "S2C_verify_code"; }
};

}  // namespace ProjectApp::Protocol
