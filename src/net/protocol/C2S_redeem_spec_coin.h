#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_redeem_spec_coin : QuorelCore::C2SJsonProto {
    C2S_redeem_spec_coin() : C2SJsonProto("C2S_redeem_spec_coin") {}
};

}  // namespace ProjectApp::Protocol
