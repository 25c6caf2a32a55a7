/*
 * Holds one purchase as plain values and lists its members in a compile-time table for the JSON
 * code.
 */
#pragma once

#include <cstdint>
#include <string>

#include "util/json/JsonFields.h"

namespace QuorelCore::Data {

// A store purchase, read from the host's purchase JSON.
struct PurchaseData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    // A count of milliseconds since 1970 would not fit in 32 bits.
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    std::string purchaseToken;
    bool autoRenewing = false;

    // A new member needs its own entry here, or the table does not cover it.
    static constexpr auto JsonFields = FieldList{
        BRIXEL_JSON_FIELD(PurchaseData, orderId),
        BRIXEL_JSON_FIELD(PurchaseData, packageName),
        BRIXEL_JSON_FIELD(PurchaseData, productId),
        BRIXEL_JSON_FIELD(PurchaseData, purchaseTime),
        BRIXEL_JSON_FIELD(PurchaseData, purchaseState),
        BRIXEL_JSON_FIELD(PurchaseData, purchaseToken),
        BRIXEL_JSON_FIELD(PurchaseData, autoRenewing),
    };
};

}  // namespace QuorelCore::Data
