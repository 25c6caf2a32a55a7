#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One gift card.
struct Gifts {
    std::optional<std::string> provider;
    // Sent back to redeem the card.
    int32_t id = 0;
    std::optional<std::string> currency;
    std::optional<std::string> type;
    // Coin price.
    int32_t credit = 0;
    // Card value.
    double amount = 0.0;
    int64_t expire = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Gifts, provider), BRIXEL_JSON_FIELD(Gifts, id),
        BRIXEL_JSON_FIELD(Gifts, currency), BRIXEL_JSON_FIELD(Gifts, type),
        BRIXEL_JSON_FIELD(Gifts, credit),   BRIXEL_JSON_FIELD(Gifts, amount),
        BRIXEL_JSON_FIELD(Gifts, expire),
    };
};

// The gift cards of one brand.
struct DiamondTypeCardData {
    std::optional<std::string> provider;
    std::shared_ptr<std::vector<Gifts>> gifts;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(DiamondTypeCardData, provider),
        BRIXEL_JSON_FIELD(DiamondTypeCardData, gifts),
    };
};

struct S2C_gift_list_data {
    std::shared_ptr<std::vector<DiamondTypeCardData>> gift_list;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_gift_list_data, gift_list),
    };
};

// The gift cards of a country, by brand.
struct S2C_gift_list : QuorelCore::S2CJsonProto<S2C_gift_list_data> {
    S2C_gift_list() { type = "S2C_gift_list"; }
};

}  // namespace ProjectApp::Protocol
