#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_get_verify_code_data {
    std::optional<std::string> phone_number;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_get_verify_code_data, phone_number),
    };
};

// Asks for a code sent to the phone number.
struct C2S_get_verify_code : QuorelCore::C2SJsonProto<C2S_get_verify_code_data> {
    C2S_get_verify_code() : C2SJsonProto("C2S_get_verify_code") {}
};

}  // namespace ProjectApp::Protocol
