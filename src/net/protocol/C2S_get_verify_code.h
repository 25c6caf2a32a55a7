#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_get_verify_code : QuorelCore::BaseC2SJsonProto {
    C2S_get_verify_code() : BaseC2SJsonProto("C2S_get_verify_code") {}
};

}  // namespace ProjectApp::Protocol
