#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "util/text/DigitsArray.h"

namespace QuorelCore::Data {

// A signed integer of unlimited size in two's complement. Values are immutable:
// every operation returns a new value, so a value can be shared freely.
// Errors (util/NumberErrors.h) are raised to the caller and nothing is logged.
class BigInteger {
  public:
    // Zero.
    BigInteger();
    // Any machine integer: signed ones are widened with their sign, unsigned with zeros.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) BigInteger(T number) : m_digits(3) {
        if constexpr (std::is_signed_v<T>) {
            InitSigned(static_cast<int64_t>(number));
        } else {
            InitUnsigned(static_cast<uint64_t>(number));
        }
    }
    // Unsigned big-endian magnitude of the bytes.
    explicit BigInteger(std::span<const uint8_t> array);
    BigInteger(std::span<const uint8_t> array, int32_t length);
    BigInteger(std::span<const uint8_t> array, int32_t offset, int32_t length);
    // Parsing: trimmed, case-insensitive digits with an optional leading "-".
    BigInteger(const char* digits);
    BigInteger(const std::string& digits);
    BigInteger(const char* digits, int32_t radix);
    BigInteger(std::string_view digits, int32_t radix);

    operator std::string() const { return ToString(); }

    bool IsNegative() const { return m_digits.IsNegative(); }
    bool IsZero() const { return m_digits.IsZero(); }

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    // Truncates towards zero.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    // Takes the sign of the dividend.
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Negate(const BigInteger& leftSide);
    static BigInteger Abs(const BigInteger& leftSide);
    static BigInteger Increment(const BigInteger& leftSide);
    static BigInteger Decrement(const BigInteger& leftSide);
    static BigInteger Pow(const BigInteger& b, const BigInteger& power);
    BigInteger Pow(const BigInteger& power) const { return Pow(*this, power); }
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& leftSide);
    static BigInteger LeftShift(const BigInteger& leftSide, int32_t shiftCount);
    // Arithmetic: the floor of the value divided by 2^shiftCount.
    static BigInteger RightShift(const BigInteger& leftSide, int32_t shiftCount);

    // -1, 0 or 1.
    static int32_t Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int32_t CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool Equals(const BigInteger& other) const;
    int32_t GetHashCode() const;

    std::string ToString() const { return ToString(10); }
    // Digits above 9 in lower case; a "-" only in radix 10.
    std::string ToString(int32_t radix) const;
    std::string ToHexString() const;
    std::string GetDataAsString() const { return m_digits.GetDataAsString(); }

    static int32_t ToInt16(const BigInteger& value);
    static uint32_t ToUInt16(const BigInteger& value);
    static int32_t ToInt32(const BigInteger& value);
    static uint32_t ToUInt32(const BigInteger& value);
    static int64_t ToInt64(const BigInteger& value);
    static uint64_t ToUInt64(const BigInteger& value);

    friend BigInteger operator+(const BigInteger& l, const BigInteger& r) { return Add(l, r); }
    friend BigInteger operator-(const BigInteger& l, const BigInteger& r) { return Subtract(l, r); }
    friend BigInteger operator*(const BigInteger& l, const BigInteger& r) { return Multiply(l, r); }
    friend BigInteger operator/(const BigInteger& l, const BigInteger& r) { return Divide(l, r); }
    friend BigInteger operator%(const BigInteger& l, const BigInteger& r) { return Modulus(l, r); }
    friend BigInteger operator&(const BigInteger& l, const BigInteger& r) {
        return BitwiseAnd(l, r);
    }
    friend BigInteger operator|(const BigInteger& l, const BigInteger& r) {
        return BitwiseOr(l, r);
    }
    friend BigInteger operator^(const BigInteger& l, const BigInteger& r) { return Xor(l, r); }
    friend BigInteger operator<<(const BigInteger& l, int32_t n) { return LeftShift(l, n); }
    friend BigInteger operator>>(const BigInteger& l, int32_t n) { return RightShift(l, n); }
    BigInteger operator-() const { return Negate(*this); }
    BigInteger operator~() const { return OnesComplement(*this); }
    // The variable is rebound to a new value; no value is ever changed.
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }
    BigInteger operator++(int) {
        BigInteger old = *this;
        *this = Increment(*this);
        return old;
    }
    BigInteger operator--(int) {
        BigInteger old = *this;
        *this = Decrement(*this);
        return old;
    }

    friend bool operator==(const BigInteger& l, const BigInteger& r) { return l.Equals(r); }
    friend bool operator!=(const BigInteger& l, const BigInteger& r) { return !l.Equals(r); }
    friend bool operator<(const BigInteger& l, const BigInteger& r) { return Less(l, r); }
    friend bool operator>(const BigInteger& l, const BigInteger& r) { return Less(r, l); }
    friend bool operator<=(const BigInteger& l, const BigInteger& r) { return Compare(l, r) <= 0; }
    friend bool operator>=(const BigInteger& l, const BigInteger& r) { return Compare(l, r) >= 0; }

  private:
    explicit BigInteger(DigitsArray digits);

    void InitSigned(int64_t number);
    void InitUnsigned(uint64_t number);
    void InitBytes(std::span<const uint8_t> array, int32_t offset, int32_t length);
    void Parse(std::string_view digits, int32_t radix);

    static BigInteger FromMagnitude(std::span<const uint32_t> magnitude, bool negative);
    static std::vector<uint32_t> Magnitude(const BigInteger& value);
    static bool Less(const BigInteger& l, const BigInteger& r);
    template <class T>
    static T ToMachine(const BigInteger& value, const char* typeName);

    DigitsArray m_digits;
};

// Composite formatting ("{0}") writes the decimal text; like the platform's
// formatter for a type without format support, it ignores the format string.
void AppendFormatted(std::string& out, std::string_view spec, const BigInteger& value);

// Coin totals travel as decimal text.
void to_json(nlohmann::json& j, const BigInteger& value);
void from_json(const nlohmann::json& j, BigInteger& value);
void to_json(nlohmann::ordered_json& j, const BigInteger& value);
void from_json(const nlohmann::ordered_json& j, BigInteger& value);

}  // namespace QuorelCore::Data

template <>
struct std::hash<QuorelCore::Data::BigInteger> {
    size_t operator()(const QuorelCore::Data::BigInteger& value) const {
        return static_cast<size_t>(static_cast<uint32_t>(value.GetHashCode()));
    }
};
