#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_common_raffle_pool_free_ticket_data {
    bool ad = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_common_raffle_pool_free_ticket_data, ad),
    };
};

// Takes a free raffle ticket, earned with a video when ad is set.
struct C2S_common_raffle_pool_free_ticket
    : QuorelCore::C2SJsonProto<C2S_common_raffle_pool_free_ticket_data> {
    C2S_common_raffle_pool_free_ticket() : C2SJsonProto("C2S_common_raffle_pool_free_ticket") {}
};

}  // namespace ProjectApp::Protocol
