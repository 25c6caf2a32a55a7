#pragma once

#include <cstdint>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_get_verify_code_data {
    // 200 when the code was sent.
    int32_t status = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_get_verify_code_data, status),
    };
};

// The answer to a phone-code request.
struct S2C_get_verify_code : QuorelCore::S2CJsonProto<S2C_get_verify_code_data> {
    S2C_get_verify_code() { type = "S2C_get_verify_code"; }
};

}  // namespace ProjectApp::Protocol
