/*
 * Returns the dollar side of a coin exchange as a single number in data.
 */
#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_credit2USD_data {
    // A double, so an amount such as 0.25 keeps its fraction.
    double USD = 0.0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_credit2USD_data, USD),
    };
};

// The answer to a coin exchange.
struct S2C_credit2USD : QuorelCore::S2CJsonProto<S2C_credit2USD_data> {
    S2C_credit2USD() { type = "S2C_credit2USD"; }
};

}  // namespace ProjectApp::Protocol
