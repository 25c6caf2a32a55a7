#pragma once

#include <cstdint>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/ConfPos.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_update_credit_data {
    // Coins added; negative for a charge.
    int32_t change = 0;
    std::string from;
    ConfPos conf_pos;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_update_credit_data, change),
        BRIXEL_JSON_FIELD(C2S_update_credit_data, from),
        BRIXEL_JSON_FIELD(C2S_update_credit_data, conf_pos),
    };
};

// A report of a coin change with the table cell that justifies it; the
// server answers with S2C_update_credit.
struct C2S_update_credit : QuorelCore::C2SJsonProto<C2S_update_credit_data> {
    C2S_update_credit() : C2SJsonProto("C2S_update_credit") {}
};

}  // namespace ProjectApp::Protocol
