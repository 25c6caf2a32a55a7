#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_common_raffle_history_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Asks for the past draws.
struct C2S_common_raffle_history : QuorelCore::C2SJsonProto<C2S_common_raffle_history_data> {
    C2S_common_raffle_history() : C2SJsonProto("C2S_common_raffle_history") {}
};

}  // namespace ProjectApp::Protocol
