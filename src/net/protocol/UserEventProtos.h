#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Install referrer, advert events and session statistics. Each record names itself; the payloads
// come with the message catalogue.

struct C2S_adwords : QuorelCore::C2SJsonProto {
    C2S_adwords() : C2SJsonProto("C2S_adwords") {}
};

struct C2S_ad_event : QuorelCore::C2SJsonProto {
    C2S_ad_event() : C2SJsonProto("C2S_ad_event") {}
};

struct C2S_user_status : QuorelCore::C2SJsonProto {
    C2S_user_status() : C2SJsonProto("C2S_user_status") {}
};

struct S2C_user_status : QuorelCore::S2CJsonProto {
    S2C_user_status() { type = "S2C_user_status"; }
};

struct C2S_user_event : QuorelCore::C2SJsonProto {
    C2S_user_event() : C2SJsonProto("C2S_user_event") {}
};

struct S2C_user_event : QuorelCore::S2CJsonProto {
    S2C_user_event() { type = "S2C_user_event"; }
};

}  // namespace ProjectApp::Protocol
