/*
 * Builds the report of a balance change, carrying the amount, its origin and a table position
 * under data.
 */
#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/ConfPos.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_update_spec_coin_data {
    // Matches the PP member of SPEC_COIN_Basic, so a report left at its default concerns that
    // balance; the envelope's type is a separate member.
    std::optional<std::string> type = "PP";
    float change = 0.0f;
    // A plain string that is empty when unset, whereas detail can be null.
    std::string from;
    std::optional<std::string> detail;
    ConfPos conf_pos;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_update_spec_coin_data, type),
        BRIXEL_JSON_FIELD(C2S_update_spec_coin_data, change),
        BRIXEL_JSON_FIELD(C2S_update_spec_coin_data, from),
        BRIXEL_JSON_FIELD(C2S_update_spec_coin_data, detail),
        BRIXEL_JSON_FIELD(C2S_update_spec_coin_data, conf_pos),
    };
};

// A report of an e-wallet balance change; the server answers with
// S2C_update_spec_coin.
struct C2S_update_spec_coin : QuorelCore::C2SJsonProto<C2S_update_spec_coin_data> {
    C2S_update_spec_coin() : C2SJsonProto("C2S_update_spec_coin") {}
};

}  // namespace ProjectApp::Protocol
