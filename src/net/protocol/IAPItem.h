#pragma once

#include <cstdint>
#include <string>

#include "util/json/JsonFields.h"

namespace QuorelCore::Data {

// A product the player owns, as the game server reports it (the user info's product list and the
// token-verification reply). Times are whole seconds since 1970 on the server clock.
struct IAPItem {
    std::string platform;
    std::string id;
    std::string name;
    int32_t count = 0;
    int64_t start_time = 0;
    int64_t expire_time = 0;

    static constexpr auto JsonFields = FieldList{
        BRIXEL_JSON_FIELD(IAPItem, platform),   BRIXEL_JSON_FIELD(IAPItem, id),
        BRIXEL_JSON_FIELD(IAPItem, name),       BRIXEL_JSON_FIELD(IAPItem, count),
        BRIXEL_JSON_FIELD(IAPItem, start_time), BRIXEL_JSON_FIELD(IAPItem, expire_time),
    };
};

}  // namespace QuorelCore::Data
