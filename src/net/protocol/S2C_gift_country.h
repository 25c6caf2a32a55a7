#pragma once

#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_gift_country : QuorelCore::S2CJsonProto {
    S2C_gift_country() { type = "S2C_gift_country"; }
};

}  // namespace ProjectApp::Protocol
