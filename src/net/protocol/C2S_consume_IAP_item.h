#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_consume_IAP_item : QuorelCore::BaseC2SJsonProto {
    C2S_consume_IAP_item() : BaseC2SJsonProto("C2S_consume_IAP_item") {}
};

}  // namespace ProjectApp::Protocol
