#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "util/text/BigInteger.h"

namespace QuorelCore::Data {

// A signed decimal number of unlimited length, held as its text. Every
// operation reads the texts again, so nothing is lost except where a division
// or a rounding cuts the fraction. A text that is not a number does not fail:
// each operation gives its fixed result for it. Division by zero raises
// DivideByZeroException; any operation on an absent value (the default
// constructor) raises ArgumentNullException.
class BigDecimal {
  public:
    static constexpr std::string_view ONE = "1";
    static constexpr std::string_view ZERO = "0";
    static constexpr std::string_view TEN = "10";
    static constexpr char zeroStr = '0';
    static constexpr char dotStr = '.';
    static constexpr char loseStr = '-';

    // The absent value.
    BigDecimal() = default;
    BigDecimal(char c) : value(std::string(1, c)) {}
    // Taken unchanged; a null pointer is the absent value.
    BigDecimal(const char* text);
    BigDecimal(std::string text) : value(std::move(text)) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        BigDecimal(T number)
        : value(BigInteger(number).ToString()) {}
    // The general text, which may be in exponent form and so not a number text.
    BigDecimal(float number);
    BigDecimal(double number);
    BigDecimal(const BigInteger& number) : value(number.ToString()) {}

    operator std::string() const { return Text(); }
    std::string ToString() const { return Text(); }
    bool HasValue() const { return value.has_value(); }

    // The platform's reading of the text (FormatException, OverflowException).
    int32_t toInt() const;
    uint32_t toUInt() const;
    int64_t toLong() const;
    uint64_t toULong() const;
    double toDouble() const;
    float toFloat() const;

    friend BigDecimal operator+(const BigDecimal& l, const BigDecimal& r);
    friend BigDecimal operator-(const BigDecimal& l, const BigDecimal& r);
    friend BigDecimal operator*(const BigDecimal& l, const BigDecimal& r);
    // Cut without rounding at the shared number of fraction digits.
    friend BigDecimal operator/(const BigDecimal& l, const BigDecimal& r);
    // On the integer parts; the sign of the left ("-6" % "3" is "-0").
    friend BigDecimal operator%(const BigDecimal& l, const BigDecimal& r);
    // Exponentiation by the integer part of the right.
    friend BigDecimal operator^(const BigDecimal& l, const BigDecimal& r);

    // By value, to the shared number of fraction digits; a text that is not a
    // number compares equal to anything.
    friend bool operator==(const BigDecimal& l, const BigDecimal& r) {
        return Compare(l, r).value_or(0) == 0;
    }
    friend bool operator!=(const BigDecimal& l, const BigDecimal& r) { return !(l == r); }
    friend bool operator<(const BigDecimal& l, const BigDecimal& r) {
        return Compare(l, r).value_or(0) < 0;
    }
    friend bool operator<=(const BigDecimal& l, const BigDecimal& r) {
        return Compare(l, r).value_or(0) <= 0;
    }
    friend bool operator>(const BigDecimal& l, const BigDecimal& r) {
        return Compare(l, r).value_or(0) > 0;
    }
    friend bool operator>=(const BigDecimal& l, const BigDecimal& r) {
        return Compare(l, r).value_or(0) >= 0;
    }

    // By exact text: "1.0" and "1" are equal under == but not here.
    bool Equals(const BigDecimal& other) const { return Text() == other.Text(); }
    // False for an empty or differently typed object.
    bool Equals(const std::any& other) const;
    // True for two absent pointers, false when one is absent.
    static bool Equals(const BigDecimal* left, const BigDecimal* right);
    int32_t GetHashCode() const { return 0; }

    // Half up at `scale` fraction digits, written with exactly that many.
    // INT32_MIN means the shared scale; a negative scale counts as 0.
    static std::string round(std::string_view left, int32_t scale);

    // Replaces the value by its rounding at n digits when n > 0.
    void Round(int32_t n);
    // The shared number of fraction digits for division, comparison and rounding.
    static int32_t Scale() { return _scale; }
    static void SetScale(int32_t scale) { _scale = scale > 0 ? scale : 0; }
    // The raw text before the first "." ("0" for ".5", "-0" for "-.5").
    std::string IntegerPart() const;
    // The raw text after the first ".", or "0".
    std::string FractionPart() const;

  private:
    const std::string& Text() const;
    // -1, 0 or 1; none when an operand is not a number text.
    static std::optional<int> Compare(const BigDecimal& l, const BigDecimal& r);
    static std::string OperandErrorText();

    std::optional<std::string> value;
    // Main thread only, like every shared number holder.
    static inline int32_t _scale = 100;
};

}  // namespace QuorelCore::Data
