/*
 * Pairs a phone number with a code in the payload of one request, which takes its name from the
 * constructor.
 */
#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_verify_code_data {
    // Both texts start as null, which keeps an unset one distinct from an empty one.
    std::optional<std::string> phone_number;
    std::optional<std::string> code;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_verify_code_data, phone_number),
        BRIXEL_JSON_FIELD(C2S_verify_code_data, code),
    };
};

// Confirms the code sent to the phone number.
struct C2S_verify_code : QuorelCore::C2SJsonProto<C2S_verify_code_data> {
    C2S_verify_code() : C2SJsonProto("C2S_verify_code") {}
};

}  // namespace ProjectApp::Protocol
