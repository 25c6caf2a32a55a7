#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_get_common_raffle_reward_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to a claimed raffle prize.
struct S2C_get_common_raffle_reward : QuorelCore::S2CJsonProto<S2C_get_common_raffle_reward_data> {
    S2C_get_common_raffle_reward() { type = "S2C_get_common_raffle_reward"; }
};

}  // namespace ProjectApp::Protocol
