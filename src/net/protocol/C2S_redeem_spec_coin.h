/*
 * Builds the payout request for the balances kept apart from USD, with the amount, contact details
 * and item numbers under data.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_redeem_spec_coin_data {
    // A float, as in SPEC_COIN_Basic, so a value such as 0.1 is held only approximately.
    float amount = 0.0f;
    std::optional<std::string> redeem_email;
    std::optional<std::string> mobile;
    // Starts as null, unlike the type of C2S_update_spec_coin_data, which starts as "PP", so the
    // caller has to name it here.
    std::optional<std::string> type;
    std::optional<std::string> redeem_type;
    std::optional<std::string> country;
    // Zero is also the unset value, so this and limit_cnt cannot show whether the caller filled
    // them.
    int32_t item_id = 0;
    int32_t limit_cnt = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, amount),
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, redeem_email),
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, mobile),
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, type),
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, redeem_type),
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, country),
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, item_id),
        BRIXEL_JSON_FIELD(C2S_redeem_spec_coin_data, limit_cnt),
    };
};

// Pays out cash.
struct C2S_redeem_spec_coin : QuorelCore::C2SJsonProto<C2S_redeem_spec_coin_data> {
    C2S_redeem_spec_coin() : C2SJsonProto("C2S_redeem_spec_coin") {}
};

}  // namespace ProjectApp::Protocol
