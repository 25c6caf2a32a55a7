/*
 * Turns amounts into short display texts by scaling them, formatting the result and appending a
 * unit suffix. Operations on doubles first pass through Finite, then count digits with DigitCount
 * and, when there are too many, let ScaleDown divide the value and give the unit index for Suffix.
 * ConvertUnit works differently: it derives the unit from an integer and rounds up in single
 * precision. The suffix table is the only shared state, and it does not change once built.
 */
#include "util/text/UnitConvertUtil.h"

#include <algorithm>
#include <cmath>

#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

std::array<std::string, UnitConvertUtil::UnitCount> BuildSuffixes() {
    std::array<std::string, UnitConvertUtil::UnitCount> table{"", "K", "M", "B", "T"};
    size_t next = 5;
    // Two-letter runs: "aa"–"az", "ba"–"bz", "ca"–"cy", "da"–"dy".
    const std::pair<char, char> runs[] = {{'a', 'z'}, {'b', 'z'}, {'c', 'y'}, {'d', 'y'}};
    for (auto [first, last] : runs) {
        // The runs add 26 + 26 + 25 + 25 = 102 entries to the five above, which exactly fills
        // UnitCount (107). The index is unchecked, so runs and UnitCount have to change together.
        for (char second = 'a'; second <= last; ++second) {
            // Braces make a string of these two characters; parentheses would read the first one
            // as a repeat count.
            table[next++] = std::string{first, second};
        }
    }
    return table;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references handed out
// by Suffix stay valid.
const std::array<std::string, UnitConvertUtil::UnitCount>& UnitConvertUtil::UnitSuffixs() {
    static const std::array<std::string, UnitCount> table = BuildSuffixes();
    return table;
}

double UnitConvertUtil::Finite(double value, std::string_view operation) {
    if (std::isfinite(value)) {
        return value;
    }
    LogUtil::LogWarningFormat("[UnitConvertUtil]{0} got the non-finite value {1}; shown as 0",
                              operation, value);
    return 0;
}

// An exact power of ten counts one less than its written digits: 1000 gives 3, 1001 gives 4.
// Values of 1 or less, negatives included, give 0 and so stay unscaled in the callers.
int32_t UnitConvertUtil::DigitCount(double value) {
    int32_t digits = 0;
    while (value > 1) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Divides at least once, so callers come here only with more than `keep` digits. The count is the
// one taken before scaling: 7 digits with keep 3 leave 4, then 1, giving unit 2.
int32_t UnitConvertUtil::ScaleDown(double& value, int32_t digits, int32_t keep) {
    int32_t unit = 0;
    do {
        value /= 1000;
        ++unit;
    } while (digits - 3 * unit > keep);
    return unit;
}

std::string UnitConvertUtil::FixedText(double value, int32_t decimals) {
    std::string out;
    // Builds the spec from the clamped count, so 2 gives "F2" and a negative count gives "F0".
    TextFormat::AppendDouble(out, value, TextFormat::Of("F{0}", std::clamp(decimals, 0, 99)));
    return out;
}

// C++ leaves the cast undefined for NaN and for values outside the target range, so those return
// before it. NaN needs its own test because it compares false with both limits.
int32_t UnitConvertUtil::CutToInt32(double value) {
    // Out of range saturates, as a phone's processor converts.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

// For example, 1234567 with 2 decimals has 7 digits, is scaled to 1.234567 and becomes "1.23M". A
// finite double has at most 309 digits, so the unit stays at 102 or below, inside the suffix
// table.
std::string UnitConvertUtil::ConvertFloatUnitStr(double value, int32_t decimalNum) {
    value = Finite(value, "ConvertFloatUnitStr");
    int32_t digits = DigitCount(value);
    if (digits < 4) {
        return FixedText(value, 0);
    }
    int32_t unit = ScaleDown(value, digits, 3);
    return FixedText(value, decimalNum) + Suffix(unit);
}

std::string UnitConvertUtil::ConvertIntUnitStr(double value) {
    value = Finite(value, "ConvertIntUnitStr");
    int32_t digits = DigitCount(value);
    int32_t unit = digits < 4 ? 0 : ScaleDown(value, digits, 3);
    return TextFormat::Of("{0}", CutToInt32(value)) + Suffix(unit);
}

std::string UnitConvertUtil::ConverLong(int64_t value) {
    return GroupDigits(TextFormat::Of("{0}", value), ".");
}

int32_t UnitConvertUtil::GetDigitNumber(double value) {
    return DigitCount(Finite(value, "GetDigitNumber"));
}

std::string UnitConvertUtil::ConvertUnit(int64_t value) {
    // A negative value shows its sign in front of the text of its magnitude.
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the smallest int64_t valid; its magnitude, 2^63, does
    // not fit the signed type.
    const uint64_t magnitude =
        negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    int32_t unit = 0;
    if (magnitude >= 2) {
        int32_t n = DigitCount(static_cast<double>(magnitude)) - 1;
        // Scaling starts at n = 6 and leaves one group of three more than the unit alone would
        // need. 1234567 has n = 6 and unit 1, so 1234.567 is rounded up and shown as "1,235K".
        unit = n >= 6 ? n / 3 - 1 : 0;
    }
    unit = std::min(unit, UnitCount - 1);
    // Single precision throughout, as the rounding up acts on the float value.
    const float single = static_cast<float>(magnitude);
    const float divisor = static_cast<float>(std::pow(10.0, 3.0 * unit));
    const float rounded = std::ceil(single / divisor);
    std::string text = GroupDigits(TextFormat::FloatText(rounded), ",") + Suffix(unit);
    return negative ? "-" + text : text;
}

std::string UnitConvertUtil::ConvertFloatUnit(double value) {
    value = Finite(value, "ConvertFloatUnit");
    if (value >= 1000) {
        // The cut saturates, so every value from 2147483647 up gives the same text, "2,148M".
        return ConvertUnit(CutToInt32(value));
    }
    return TextFormat::DoubleText(value);
}

std::string UnitConvertUtil::ConvertNoDecimalUnit(double value, std::string_view symbol) {
    value = Finite(value, "ConvertNoDecimalUnit");
    int32_t digits = DigitCount(value);
    // Up to 7 counted digits stay unscaled; 12345000 has 8, so it becomes 12345 and, with "," as
    // symbol, "12,345K".
    int32_t unit = digits >= 8 ? ScaleDown(value, digits, 7) : 0;
    return GroupDigits(FixedText(value, 0), symbol) + Suffix(unit);
}

std::string UnitConvertUtil::GroupDigits(std::string_view text, std::string_view symbol) {
    std::string out;
    // The sign is taken off before counting; otherwise "-123" would count as four characters and
    // become "-,123". What remains should be plain digits, since a point or exponent would be
    // counted like one.
    if (!text.empty() && text[0] == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += symbol;
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace QuorelCore
