#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_ad_event_data {
    std::optional<std::string> sdk;
    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> event;
    double revenue = 0.0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_ad_event_data, sdk),   BRIXEL_JSON_FIELD(C2S_ad_event_data, type),
        BRIXEL_JSON_FIELD(C2S_ad_event_data, id),    BRIXEL_JSON_FIELD(C2S_ad_event_data, name),
        BRIXEL_JSON_FIELD(C2S_ad_event_data, event), BRIXEL_JSON_FIELD(C2S_ad_event_data, revenue),
    };
};

// An advert event with its revenue.
struct C2S_ad_event : QuorelCore::C2SJsonProto<C2S_ad_event_data> {
    C2S_ad_event() : C2SJsonProto("C2S_ad_event") {}
};

}  // namespace ProjectApp::Protocol
