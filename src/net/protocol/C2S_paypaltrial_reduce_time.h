#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_paypaltrial_reduce_time : QuorelCore::BaseC2SJsonProto {
    C2S_paypaltrial_reduce_time() : BaseC2SJsonProto("C2S_paypaltrial_reduce_time") {}
};

}  // namespace ProjectApp::Protocol
