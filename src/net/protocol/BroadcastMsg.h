#pragma once

#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// A winners-ticker text (def) with its unused translations.
struct BroadcastMsg {
    std::optional<std::string> def;
    std::optional<std::string> FR;
    std::optional<std::string> BR;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(BroadcastMsg, def),
        BRIXEL_JSON_FIELD(BroadcastMsg, FR),
        BRIXEL_JSON_FIELD(BroadcastMsg, BR),
    };
};

}  // namespace ProjectApp::Protocol
