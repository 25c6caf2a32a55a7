/*
 * Brings one ticker text with its queue priority. The text sits two pointers deep, in data and
 * then in msg.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/protocol/BroadcastMsg.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_broadcast_data {
    // Priority in the winners' ticker queue.
    int32_t pri = 0;
    // Starts out null, so a reader checks data first and msg second before using the text.
    std::shared_ptr<BroadcastMsg> msg;
    // Optional, so an unset value can be told from an empty string.
    std::optional<std::string> pg;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_broadcast_data, pri),
        BRIXEL_JSON_FIELD(S2C_broadcast_data, msg),
        BRIXEL_JSON_FIELD(S2C_broadcast_data, pg),
    };
};

// A winners'-ticker text.
struct S2C_broadcast : QuorelCore::S2CJsonProto<S2C_broadcast_data> {
    S2C_broadcast() { type = "S2C_broadcast"; }
};

}  // namespace ProjectApp::Protocol
