#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_paypaltrial_reduce_time : QuorelCore::C2SJsonProto {
    C2S_paypaltrial_reduce_time() : C2SJsonProto("C2S_paypaltrial_reduce_time") {}
};

}  // namespace ProjectApp::Protocol
