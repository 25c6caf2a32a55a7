#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_get_counter : QuorelCore::BaseS2CJsonProto {
    S2C_get_counter() { type = "S2C_get_counter"; }
};

}  // namespace ProjectApp::Protocol
