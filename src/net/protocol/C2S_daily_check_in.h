#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_daily_check_in : QuorelCore::C2SJsonProto {
    C2S_daily_check_in() : C2SJsonProto("C2S_daily_check_in") {}
};

}  // namespace ProjectApp::Protocol
