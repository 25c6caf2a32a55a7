/*
 * Ties a one-number payload to the reply envelope; the field list maps the number to JSON, and the
 * constructor names the message.
 */
#pragma once

#include <cstdint>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_lucky_spin_data {
    // An untouched payload reads 0, so 0 alone does not prove that an index arrived.
    int32_t award_index = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_lucky_spin_data, award_index),
    };
};

// The answer to a lucky spin.
struct S2C_lucky_spin : QuorelCore::S2CJsonProto<S2C_lucky_spin_data> {
    S2C_lucky_spin() { type = "S2C_lucky_spin"; }
};

}  // namespace ProjectApp::Protocol
