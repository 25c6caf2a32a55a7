#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_verify_token : QuorelCore::BaseC2SJsonProto {
    C2S_verify_token() : BaseC2SJsonProto("C2S_verify_token") {}
};

}  // namespace ProjectApp::Protocol
