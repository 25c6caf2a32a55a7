#pragma once

#include <memory>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_common_raffle_extra_info_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Asks for the player's raffle state; goes out as "data":null.
struct C2S_common_raffle_extra_info
    : QuorelCore::C2SJsonProto<std::shared_ptr<C2S_common_raffle_extra_info_data>> {
    C2S_common_raffle_extra_info() : C2SJsonProto("C2S_common_raffle_extra_info") {}
};

}  // namespace ProjectApp::Protocol
