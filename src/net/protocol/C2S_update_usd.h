#pragma once

#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/ConfPos.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_update_usd_data {
    // Dollars added; negative for a spend.
    float change = 0.0f;
    std::string from;
    ConfPos conf_pos;
    // The daily cap that applies.
    ConfPos day_limit_conf_pos;
    // The overall cap; null for a spend.
    ConfPos total_limit_conf_pos;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_update_usd_data, change),
        BRIXEL_JSON_FIELD(C2S_update_usd_data, from),
        BRIXEL_JSON_FIELD(C2S_update_usd_data, conf_pos),
        BRIXEL_JSON_FIELD(C2S_update_usd_data, day_limit_conf_pos),
        BRIXEL_JSON_FIELD(C2S_update_usd_data, total_limit_conf_pos),
    };
};

// A report of a cash change; the server answers with S2C_update_usd.
struct C2S_update_usd : QuorelCore::C2SJsonProto<C2S_update_usd_data> {
    C2S_update_usd() : C2SJsonProto("C2S_update_usd") {}
};

}  // namespace ProjectApp::Protocol
