#pragma once

#include <cstdint>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_common_raffle_pool_buy_ticket_data {
    int32_t price_type = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_common_raffle_pool_buy_ticket_data, price_type),
    };
};

// Buys the raffle ticket pack at that position.
struct C2S_common_raffle_pool_buy_ticket
    : QuorelCore::C2SJsonProto<C2S_common_raffle_pool_buy_ticket_data> {
    C2S_common_raffle_pool_buy_ticket() : C2SJsonProto("C2S_common_raffle_pool_buy_ticket") {}
};

}  // namespace ProjectApp::Protocol
