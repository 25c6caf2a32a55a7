#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_game_finish : QuorelCore::C2SJsonProto {
    C2S_game_finish() : C2SJsonProto("C2S_game_finish") {}
};

}  // namespace ProjectApp::Protocol
