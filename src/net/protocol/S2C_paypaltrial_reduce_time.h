#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_paypaltrial_reduce_time : QuorelCore::BaseS2CJsonProto {
    S2C_paypaltrial_reduce_time() { type = "S2C_paypaltrial_reduce_time"; }
};

}  // namespace ProjectApp::Protocol
