/*
 * Answers a ticket purchase with a payload that has no fields.
 */
#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// S2CJsonProto needs a payload type even here, and FieldList<> gives the codec a list with nothing
// in it.
struct S2C_common_raffle_pool_buy_ticket_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to a bought ticket pack.
struct S2C_common_raffle_pool_buy_ticket
    : QuorelCore::S2CJsonProto<S2C_common_raffle_pool_buy_ticket_data> {
    S2C_common_raffle_pool_buy_ticket() { type = "S2C_common_raffle_pool_buy_ticket"; }
};

}  // namespace ProjectApp::Protocol
