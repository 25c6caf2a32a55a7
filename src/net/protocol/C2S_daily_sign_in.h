#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_daily_sign_in : QuorelCore::BaseC2SJsonProto {
    C2S_daily_sign_in() : BaseC2SJsonProto("C2S_daily_sign_in") {}
};

}  // namespace ProjectApp::Protocol
