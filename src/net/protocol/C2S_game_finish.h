#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_game_finish : QuorelCore::BaseC2SJsonProto {
    C2S_game_finish() : BaseC2SJsonProto("C2S_game_finish") {}
};

}  // namespace ProjectApp::Protocol
