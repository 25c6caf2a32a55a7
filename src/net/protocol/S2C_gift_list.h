#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_gift_list : QuorelCore::BaseS2CJsonProto {
    S2C_gift_list() { type = "S2C_gift_list"; }
};

}  // namespace ProjectApp::Protocol
