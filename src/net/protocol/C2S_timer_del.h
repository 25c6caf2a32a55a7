#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_timer_del : QuorelCore::BaseC2SJsonProto {
    C2S_timer_del() : BaseC2SJsonProto("C2S_timer_del") {}
};

}  // namespace ProjectApp::Protocol
