#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_free_chest : QuorelCore::BaseS2CJsonProto {
    S2C_free_chest() { type = "S2C_free_chest"; }
};

}  // namespace ProjectApp::Protocol
