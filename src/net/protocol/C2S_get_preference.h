#pragma once

#include <optional>
#include <string>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_get_preference_data {
    std::optional<std::string> uid;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_get_preference_data, uid),
    };
};

// Asks for a player's preferences. Built on the reply envelope, so it also carries err and json.
struct C2S_get_preference : QuorelCore::S2CJsonProto<C2S_get_preference_data> {
    C2S_get_preference() { type = "C2S_get_preference"; }
};

}  // namespace ProjectApp::Protocol
