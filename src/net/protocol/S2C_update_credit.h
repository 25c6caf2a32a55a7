/*
 * Carries one integer balance in the reply envelope, mapped to JSON by a single-entry field list.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_update_credit_data {
    // Holds at most 2,147,483,647; the default 0 looks the same as a real balance of zero.
    int32_t credit = 0;

    static constexpr auto JsonFields =
        QuorelCore::FieldList{BRIXEL_JSON_FIELD(S2C_update_credit_data, credit)};
};

// The coin balance after a change.
struct S2C_update_credit : QuorelCore::S2CJsonProto<S2C_update_credit_data> {
    S2C_update_credit() { type = "S2C_update_credit"; }
};

}  // namespace ProjectApp::Protocol
