#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_daily_check_in : QuorelCore::BaseC2SJsonProto {
    C2S_daily_check_in() : BaseC2SJsonProto("C2S_daily_check_in") {}
};

}  // namespace ProjectApp::Protocol
