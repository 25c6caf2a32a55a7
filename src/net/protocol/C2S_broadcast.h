#pragma once

#include <memory>

#include "net/protocol/BroadcastMsg.h"
#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_broadcast_data {
    std::shared_ptr<BroadcastMsg> msg;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_broadcast_data, msg),
    };
};

// A winners-ticker text for the other players.
struct C2S_broadcast : QuorelCore::C2SJsonProto<C2S_broadcast_data> {
    C2S_broadcast() : C2SJsonProto("C2S_broadcast") {}
};

}  // namespace ProjectApp::Protocol
