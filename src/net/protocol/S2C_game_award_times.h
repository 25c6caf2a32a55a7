#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_game_award_times : QuorelCore::BaseS2CJsonProto {
    S2C_game_award_times() { type = "S2C_game_award_times"; }
};

}  // namespace ProjectApp::Protocol
