/*
 * Carries one cash amount in the reply envelope, mapped to JSON by a single-entry field list.
 */
#pragma once

#include <memory>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_update_usd_data {
    // Binary floating point: 0.1 + 0.2 gives 0.30000000000000004, so exact comparison of computed
    // amounts can fail.
    double usd = 0.0;

    static constexpr auto JsonFields =
        QuorelCore::FieldList{BRIXEL_JSON_FIELD(S2C_update_usd_data, usd)};
};

// The cash balance after a change.
struct S2C_update_usd : QuorelCore::S2CJsonProto<S2C_update_usd_data> {
    S2C_update_usd() { type = "S2C_update_usd"; }
};

}  // namespace ProjectApp::Protocol
