#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_user_status : QuorelCore::BaseC2SJsonProto {
    C2S_user_status() : BaseC2SJsonProto("C2S_user_status") {}
};

}  // namespace ProjectApp::Protocol
