/*
 * Builds the cash redemption request, whose amount, contact details and flags travel together
 * under data.
 */
#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_redeem_cash_data {
    // Zero until the caller sets it, and nothing here checks it before Send(). It is a double,
    // like the USD balance in Basic.
    double amount = 0.0;
    // The email, mobile and country start as null, which stays distinct from an empty string.
    std::optional<std::string> redeem_email;
    std::optional<std::string> mobile;
    bool USD = false;
    std::optional<std::string> country;
    bool paypal_trial = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_redeem_cash_data, amount),
        BRIXEL_JSON_FIELD(C2S_redeem_cash_data, redeem_email),
        BRIXEL_JSON_FIELD(C2S_redeem_cash_data, mobile),
        BRIXEL_JSON_FIELD(C2S_redeem_cash_data, USD),
        BRIXEL_JSON_FIELD(C2S_redeem_cash_data, country),
        BRIXEL_JSON_FIELD(C2S_redeem_cash_data, paypal_trial),
    };
};

// Redeems cash.
struct C2S_redeem_cash : QuorelCore::C2SJsonProto<C2S_redeem_cash_data> {
    C2S_redeem_cash() : C2SJsonProto("C2S_redeem_cash") {}
};

}  // namespace ProjectApp::Protocol
