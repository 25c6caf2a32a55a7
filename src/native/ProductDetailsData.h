#pragma once

#include <string>
#include <vector>

#include "util/json/JsonFields.h"

namespace QuorelCore::Data {

// The products whose store details the game asks for: in-app goods and subscriptions.
struct ProductDetailsData {
    std::vector<std::string> iap_list;
    std::vector<std::string> subs_list;

    static constexpr auto JsonFields = FieldList{
        BRIXEL_JSON_FIELD(ProductDetailsData, iap_list),
        BRIXEL_JSON_FIELD(ProductDetailsData, subs_list),
    };
};

}  // namespace QuorelCore::Data
