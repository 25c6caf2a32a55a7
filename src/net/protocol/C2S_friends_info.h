#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_friends_info_data {
    std::optional<std::vector<std::string>> uids;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_friends_info_data, uids),
    };
};

// Asks for the invited friends' facts.
struct C2S_friends_info : QuorelCore::C2SJsonProto<C2S_friends_info_data> {
    C2S_friends_info() : C2SJsonProto("C2S_friends_info") {}
};

}  // namespace ProjectApp::Protocol
