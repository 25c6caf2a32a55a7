#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace QuorelCore {

// Short display texts of amounts: a number scaled by powers of 1000 with a unit
// suffix ("1.23K"), and digits grouped by three. Number texts are
// culture-independent.
//
// A non-finite input (NaN or an infinity) has no digit count, so every
// operation taking a double logs a warning and shows it as 0.
class UnitConvertUtil {
  public:
    static constexpr int32_t UnitCount = 107;

    // Index k stands for 1000^k: "", "K", "M", "B", "T", then "aa" … "dy".
    static const std::array<std::string, UnitCount>& UnitSuffixs();

    // The coin text: the whole number up to 1000, else a short number with
    // decimalNum decimals (0 to 99) and a unit.
    static std::string ConvertFloatUnitStr(double value, int32_t decimalNum);
    // The value cut to a whole number after the same scaling.
    static std::string ConvertIntUnitStr(double value);
    static std::string ConvertIntUnit(double value) { return ConvertIntUnitStr(value); }
    // Digits grouped with "." ("1.234.567").
    static std::string ConverLong(int64_t value);
    // The smallest whole d with value ≤ 10^d for a value above 1, else 0,
    // counted by dividing by 10 in double arithmetic.
    static int32_t GetDigitNumber(double value);
    // Rounded up to 4 to 7 digits before the unit, grouped with ",".
    static std::string ConvertUnit(int32_t value) { return ConvertUnit(int64_t{value}); }
    static std::string ConvertUnit(int64_t value);
    // The general text below 1000, else ConvertUnit of the value cut to 32 bits.
    static std::string ConvertFloatUnit(double value);
    // A whole number of at most 7 digits before the unit, grouped with symbol.
    static std::string ConvertNoDecimalUnit(double value, std::string_view symbol);

    // Puts symbol in front of every third digit counted from the right, never
    // in front of the first; a leading "-" stays in front of the digits.
    static std::string GroupDigits(std::string_view text, std::string_view symbol);
    // The suffix of unit index k; outside the table it throws std::out_of_range.
    static const std::string& Suffix(int32_t index) {
        return UnitSuffixs().at(static_cast<size_t>(index));
    }

  private:
    static double Finite(double value, std::string_view operation);
    static int32_t DigitCount(double value);
    // Divides by 1000 until no more than `keep` of the d digits stay; returns the unit index.
    static int32_t ScaleDown(double& value, int32_t digits, int32_t keep);
    static std::string FixedText(double value, int32_t decimals);
    static int32_t CutToInt32(double value);
};

}  // namespace QuorelCore
