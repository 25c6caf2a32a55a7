#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_gift_country_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Asks for the countries with gift cards.
struct C2S_gift_country : QuorelCore::C2SJsonProto<C2S_gift_country_data> {
    C2S_gift_country() : C2SJsonProto("C2S_gift_country") {}
};

}  // namespace ProjectApp::Protocol
