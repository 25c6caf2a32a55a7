#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_gift_list_data {
    std::optional<std::string> country;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_gift_list_data, country),
    };
};

// Asks for the gift cards of a country.
struct C2S_gift_list : QuorelCore::C2SJsonProto<C2S_gift_list_data> {
    C2S_gift_list() : C2SJsonProto("C2S_gift_list") {}
};

}  // namespace ProjectApp::Protocol
