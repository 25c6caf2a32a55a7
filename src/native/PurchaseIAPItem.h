#pragma once

#include "net/protocol/IAPItem.h"
#include "util/json/JsonFields.h"

namespace QuorelCore::Data {

// The payload of the game's purchase messages: whether the purchase went through, and the item.
struct PurchaseIAPItem {
    bool status = false;
    Data::IAPItem IAPItem;

    static constexpr auto JsonFields = FieldList{
        BRIXEL_JSON_FIELD(PurchaseIAPItem, status),
        BRIXEL_JSON_FIELD(PurchaseIAPItem, IAPItem),
    };
};

}  // namespace QuorelCore::Data
