#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Purchases and subscriptions. Each record names itself; the payloads come with the message
// catalogue.

struct C2S_consume_IAP_item : QuorelCore::C2SJsonProto {
    C2S_consume_IAP_item() : C2SJsonProto("C2S_consume_IAP_item") {}
};

struct S2C_consume_IAP_item : QuorelCore::S2CJsonProto {
    S2C_consume_IAP_item() { type = "S2C_consume_IAP_item"; }
};

struct C2S_verify_token : QuorelCore::C2SJsonProto {
    C2S_verify_token() : C2SJsonProto("C2S_verify_token") {}
};

struct S2C_verify_token : QuorelCore::S2CJsonProto {
    S2C_verify_token() { type = "S2C_verify_token"; }
};

}  // namespace ProjectApp::Protocol
