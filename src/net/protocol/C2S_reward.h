#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_reward_data {
    std::optional<std::string> name;
    std::optional<std::string> params;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_reward_data, name),
        BRIXEL_JSON_FIELD(C2S_reward_data, params),
    };
};

// Asks for a named reward.
struct C2S_reward : QuorelCore::C2SJsonProto<C2S_reward_data> {
    C2S_reward() : C2SJsonProto("C2S_reward") {}
};

}  // namespace ProjectApp::Protocol
