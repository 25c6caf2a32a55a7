#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_consume_IAP_item : QuorelCore::BaseS2CJsonProto {
    S2C_consume_IAP_item() { type = "S2C_consume_IAP_item"; }
};

}  // namespace ProjectApp::Protocol
