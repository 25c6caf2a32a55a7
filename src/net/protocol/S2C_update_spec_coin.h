/*
 * Carries a balance, its change, an optional type text and a switch in the reply envelope, mapped
 * to JSON by one field list.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_update_spec_coin_data {
    std::optional<std::string> type;
    // Single precision keeps about seven significant digits and 0.1 is not stored exactly, so a
    // running sum of changes can drift from spec_coin.
    float change = 0.0f;
    float spec_coin = 0.0f;
    bool switch_open = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_update_spec_coin_data, type),
        BRIXEL_JSON_FIELD(S2C_update_spec_coin_data, change),
        BRIXEL_JSON_FIELD(S2C_update_spec_coin_data, spec_coin),
        BRIXEL_JSON_FIELD(S2C_update_spec_coin_data, switch_open),
    };
};

// The e-wallet balance after a change.
struct S2C_update_spec_coin : QuorelCore::S2CJsonProto<S2C_update_spec_coin_data> {
    S2C_update_spec_coin() { type = "S2C_update_spec_coin"; }
};

}  // namespace ProjectApp::Protocol
