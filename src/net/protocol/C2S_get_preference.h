#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_get_preference : QuorelCore::BaseS2CJsonProto {
    C2S_get_preference() { type = "C2S_get_preference"; }
};

}  // namespace ProjectApp::Protocol
