#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_invited_data {
    std::optional<std::string> code;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_invited_data, code),
    };
};

// Submits the inviter's code.
struct C2S_invited : QuorelCore::C2SJsonProto<C2S_invited_data> {
    C2S_invited() : C2SJsonProto("C2S_invited") {}
};

}  // namespace ProjectApp::Protocol
