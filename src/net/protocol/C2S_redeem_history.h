#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_redeem_history_data {
    std::optional<std::string> type = "PP";

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_redeem_history_data, type),
    };
};

// Asks for the cash payouts.
struct C2S_redeem_history : QuorelCore::C2SJsonProto<C2S_redeem_history_data> {
    C2S_redeem_history() : C2SJsonProto("C2S_redeem_history") {}
};

}  // namespace ProjectApp::Protocol
