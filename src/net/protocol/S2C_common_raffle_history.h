/*
 * Carries the list of past raffle draws. The message's data holds a shared vector, and each
 * element is one draw with its winner.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One past draw and its winner.
struct HistoryInfo {
    // The draw's number. The upper-case name is also the listed field name, so it has to match the
    // JSON key.
    int32_t NO = 0;
    // The winner's texts are optional: a draw can be listed without a name, icon or country, and a
    // display needs a fallback for each.
    std::optional<std::string> name;
    std::optional<std::string> icon;
    std::optional<std::string> country;
    int64_t revealed_time = 0;
    int32_t ticket = 0;
    // The winning number.
    int32_t price = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(HistoryInfo, NO),
        BRIXEL_JSON_FIELD(HistoryInfo, name),
        BRIXEL_JSON_FIELD(HistoryInfo, icon),
        BRIXEL_JSON_FIELD(HistoryInfo, country),
        BRIXEL_JSON_FIELD(HistoryInfo, revealed_time),
        BRIXEL_JSON_FIELD(HistoryInfo, ticket),
        BRIXEL_JSON_FIELD(HistoryInfo, price),
    };
};

struct S2C_common_raffle_history_data {
    // Null means no list was given, an empty vector means a list with no draws; check the pointer
    // before looping.
    std::shared_ptr<std::vector<HistoryInfo>> history;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_common_raffle_history_data, history),
    };
};

// The past draws.
struct S2C_common_raffle_history : QuorelCore::S2CJsonProto<S2C_common_raffle_history_data> {
    S2C_common_raffle_history() { type = "S2C_common_raffle_history"; }
};

}  // namespace ProjectApp::Protocol
