#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_gift_country_data {
    // Country codes with gift cards.
    std::shared_ptr<std::vector<std::string>> countries;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_gift_country_data, countries),
    };
};

// The countries of the gift-card shop.
struct S2C_gift_country : QuorelCore::S2CJsonProto<S2C_gift_country_data> {
    S2C_gift_country() { type = "S2C_gift_country"; }
};

}  // namespace ProjectApp::Protocol
