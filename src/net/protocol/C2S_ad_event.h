#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_ad_event : QuorelCore::BaseC2SJsonProto {
    C2S_ad_event() : BaseC2SJsonProto("C2S_ad_event") {}
};

}  // namespace ProjectApp::Protocol
