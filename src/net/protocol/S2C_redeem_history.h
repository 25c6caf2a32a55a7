/*
 * Describes the payout history reply: a list of payout records inside a payload, inside the reply
 * envelope. The record and the payload each carry a field list that maps their members to JSON.
 * The constructor prepares the message by naming it and giving it an empty payload.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One cash payout; redeem_type "AWS" is an Amazon card, anything
// else PayPal.
struct SpecCoinRecordData {
    int64_t time = 0;
    int32_t status = 0;
    // A float holds every whole number exactly only up to 16,777,216; 16,777,217 would be stored
    // as 16,777,216.
    float coins = 0.0f;
    // Paid amount.
    double amount = 0.0;
    std::optional<std::string> country;
    std::optional<std::string> currency;
    std::optional<std::string> redeem_type;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SpecCoinRecordData, time),
        BRIXEL_JSON_FIELD(SpecCoinRecordData, status),
        BRIXEL_JSON_FIELD(SpecCoinRecordData, coins),
        BRIXEL_JSON_FIELD(SpecCoinRecordData, amount),
        BRIXEL_JSON_FIELD(SpecCoinRecordData, country),
        BRIXEL_JSON_FIELD(SpecCoinRecordData, currency),
        BRIXEL_JSON_FIELD(SpecCoinRecordData, redeem_type),
    };
};

struct S2C_redeem_history_data {
    // Belongs to the payload and is separate from the envelope's type, which the constructor sets.
    std::optional<std::string> type;
    std::shared_ptr<std::vector<SpecCoinRecordData>> records;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_redeem_history_data, type),
        BRIXEL_JSON_FIELD(S2C_redeem_history_data, records),
    };
};

// The cash payouts.
struct S2C_redeem_history : QuorelCore::S2CJsonProto<S2C_redeem_history_data> {
    S2C_redeem_history() {
        type = "S2C_redeem_history";
        // Only the payload is allocated: data is non-null, while records inside it still needs its
        // own null check.
        data = std::make_shared<S2C_redeem_history_data>();
    }
};

}  // namespace ProjectApp::Protocol
