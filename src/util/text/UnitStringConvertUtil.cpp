/*
 * Shortens decimal text by dropping trailing digits of its whole part and adding the matching
 * unit, so amounts of any length work without numeric conversion.
 */
#include "util/text/UnitStringConvertUtil.h"

#include <algorithm>

#include "util/text/UnitConvertUtil.h"

namespace QuorelCore {

std::string UnitStringConvertUtil::ConvertUnit(std::string_view value) {
    std::string_view whole = WholePart(value);
    // A leading "-" is the sign, not a digit to count or group.
    std::string_view digits = whole.substr(!whole.empty() && whole[0] == '-' ? 1 : 0);
    // The empty case is tested first because size() - 1 would wrap around.
    const auto n = static_cast<int32_t>(digits.empty() ? 0 : digits.size() - 1);
    int32_t unit = n >= 6 ? n / 3 - 1 : 0;
    // Texts of 325 digits or more reach this cap; without it Suffix would throw.
    unit = std::min(unit, UnitConvertUtil::UnitCount - 1);
    // Three characters go per unit: "1234567" has unit 1, keeps "1234" and gives "1,234K". At
    // least four digits remain whenever any are dropped.
    std::string_view kept = whole.substr(0, whole.size() - static_cast<size_t>(3 * unit));
    return UnitConvertUtil::GroupDigits(kept, ",") + UnitConvertUtil::Suffix(unit);
}

std::string UnitStringConvertUtil::ConvertIntUnit(std::string_view value) {
    std::string_view whole = WholePart(value);
    return whole.size() < 4 ? std::string(whole) : ConvertUnit(whole);
}

std::string UnitStringConvertUtil::ConvertFloatUnit(std::string_view value) {
    std::string_view whole = WholePart(value);
    return whole.size() < 4 ? std::string(whole) + ".00" : ConvertUnit(whole);
}

}  // namespace QuorelCore
