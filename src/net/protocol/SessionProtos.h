#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// The login, the session and the player documents. Each record names itself; the payloads come with
// the message catalogue.

struct C2S_reg_login : QuorelCore::C2SJsonProto {
    C2S_reg_login() : C2SJsonProto("C2S_reg_login") {}
};

struct S2C_reg_login : QuorelCore::S2CJsonProto {
    S2C_reg_login() { type = "S2C_reg_login"; }
};

struct C2S_heartbeat : QuorelCore::C2SJsonProto {
    C2S_heartbeat() : C2SJsonProto("C2S_heartbeat") {}
};

struct S2C_heartbeat : QuorelCore::S2CJsonProto {
    S2C_heartbeat() { type = "S2C_heartbeat"; }
};

struct S2C_unlogined : QuorelCore::S2CJsonProto {
    S2C_unlogined() { type = "S2C_unlogined"; }
};

struct S2C_except : QuorelCore::S2CJsonProto {
    S2C_except() { type = "S2C_except"; }
};

// A request that takes the reply envelope as its base, so its JSON also carries err and json.
struct C2S_get_preference : QuorelCore::S2CJsonProto {
    C2S_get_preference() { type = "C2S_get_preference"; }
};

struct S2C_get_preference : QuorelCore::S2CJsonProto {
    S2C_get_preference() { type = "S2C_get_preference"; }
};

struct S2C_preferences : QuorelCore::S2CJsonProto {
    S2C_preferences() { type = "S2C_preferences"; }
};

struct C2S_info : QuorelCore::C2SJsonProto {
    C2S_info() : C2SJsonProto("C2S_info") {}
};

struct C2S_set_personal : QuorelCore::C2SJsonProto {
    C2S_set_personal() : C2SJsonProto("C2S_set_personal") {}
};

struct S2C_set_personal : QuorelCore::S2CJsonProto {
    S2C_set_personal() { type = "S2C_set_personal"; }
};

}  // namespace ProjectApp::Protocol
