#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_gift_list : QuorelCore::S2CJsonProto {
    S2C_gift_list() { type = "S2C_gift_list"; }
};

}  // namespace ProjectApp::Protocol
