#include "util/text/BigInteger.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <nlohmann/json.hpp>

#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

namespace QuorelCore::Data {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint64_t kBase = uint64_t(1) << 32;

uint32_t Low(uint64_t v) {
    return static_cast<uint32_t>(v);
}
uint32_t High(uint64_t v) {
    return static_cast<uint32_t>(v >> 32);
}

void TrimZeros(Words& words) {
    while (!words.empty() && words.back() == 0) {
        words.pop_back();
    }
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value of a digit character in radix up to 36, or -1.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return -1;
}

// words = words * factor + addend, growing as needed.
void MultiplyAdd(Words& words, uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& w : words) {
        uint64_t t = uint64_t(w) * factor + carry;
        w = Low(t);
        carry = High(t);
    }
    if (carry != 0) {
        words.push_back(Low(carry));
    }
}

// words = words / divisor in place; returns the remainder.
uint32_t DivideInPlace(Words& words, uint32_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = words.size(); i-- > 0;) {
        uint64_t t = (remainder << 32) | words[i];
        words[i] = Low(t / divisor);
        remainder = t % divisor;
    }
    TrimZeros(words);
    return static_cast<uint32_t>(remainder);
}

// Magnitude comparison of trimmed word vectors.
int CompareMagnitudes(const Words& a, const Words& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

Words ShiftLeftBits(const Words& words, int shift, size_t size) {
    Words out(size, 0);
    for (size_t i = 0; i < words.size(); ++i) {
        out[i] |= shift == 0 ? words[i] : words[i] << shift;
        if (shift != 0 && i + 1 < size) {
            out[i + 1] |= words[i] >> (32 - shift);
        }
    }
    return out;
}

// Long division on 32-bit words (Knuth's Algorithm D). u ≥ v, v has two or more
// words, both trimmed.
void DivideLong(const Words& u, const Words& v, Words& quotient, Words& remainder) {
    const size_t n = v.size();
    const size_t m = u.size() - n;
    // Normalise so the divisor's top bit is set; the dividend gets one extra word.
    const int s = std::countl_zero(v.back());
    Words vn = ShiftLeftBits(v, s, n);
    Words un = ShiftLeftBits(u, s, u.size() + 1);
    quotient.assign(m + 1, 0);
    for (size_t j = m + 1; j-- > 0;) {
        uint64_t top = (uint64_t(un[j + n]) << 32) | un[j + n - 1];
        uint64_t qhat = top / vn[n - 1];
        uint64_t rhat = top % vn[n - 1];
        while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= kBase) {
                break;
            }
        }
        // Multiply and subtract; the borrow runs in signed 64-bit arithmetic.
        int64_t borrow = 0;
        for (size_t i = 0; i < n; ++i) {
            uint64_t p = qhat * vn[i];
            int64_t t = int64_t(un[i + j]) - borrow - int64_t(Low(p));
            un[i + j] = Low(static_cast<uint64_t>(t));
            borrow = int64_t(High(p)) - (t >> 32);
        }
        int64_t t = int64_t(un[j + n]) - borrow;
        un[j + n] = Low(static_cast<uint64_t>(t));
        if (t < 0) {
            // The estimate was one too large: add the divisor back.
            --qhat;
            uint64_t carry = 0;
            for (size_t i = 0; i < n; ++i) {
                uint64_t sum = uint64_t(un[i + j]) + vn[i] + carry;
                un[i + j] = Low(sum);
                carry = High(sum);
            }
            un[j + n] += Low(carry);
        }
        quotient[j] = Low(qhat);
    }
    remainder.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        remainder[i] = s == 0 ? un[i] : (un[i] >> s) | (un[i + 1] << (32 - s));
    }
    TrimZeros(quotient);
    TrimZeros(remainder);
}

// Unsigned division of trimmed magnitudes; the divisor is not zero.
void DivideMagnitudes(const Words& u, const Words& v, Words& quotient, Words& remainder) {
    if (u.empty() || CompareMagnitudes(u, v) < 0) {
        quotient.clear();
        remainder = u;
        return;
    }
    if (v.size() == 1) {
        quotient = u;
        uint32_t r = DivideInPlace(quotient, v[0]);
        remainder.assign(r == 0 ? 0 : 1, r);
        return;
    }
    DivideLong(u, v, quotient, remainder);
}

constexpr std::string_view kDigitChars = "0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

BigInteger::BigInteger() : m_digits(1, 1) {}

BigInteger::BigInteger(DigitsArray digits) : m_digits(std::move(digits)) {
    m_digits.ResetDataUsed();
}

void BigInteger::InitSigned(int64_t number) {
    // m_digits holds 3 words and the spare; a negative number fills them all
    // with its sign, since the arithmetic shift never reaches 0.
    int32_t used = 0;
    while (number != 0 && used < m_digits.Count()) {
        m_digits.Set(used, Low(static_cast<uint64_t>(number)));
        number >>= 32;
        ++used;
    }
    m_digits.SetDataUsed(used);
    m_digits.ResetDataUsed();
}

void BigInteger::InitUnsigned(uint64_t number) {
    int32_t used = 0;
    while (number != 0 && used < m_digits.Count()) {
        m_digits.Set(used, Low(number));
        number >>= 32;
        ++used;
    }
    m_digits.SetDataUsed(used);
    m_digits.ResetDataUsed();
}

BigInteger::BigInteger(std::span<const uint8_t> array) : m_digits(0) {
    InitBytes(array, 0, static_cast<int32_t>(std::min<size_t>(array.size(), INT32_MAX)));
}

BigInteger::BigInteger(std::span<const uint8_t> array, int32_t length) : m_digits(0) {
    InitBytes(array, 0, length);
}

BigInteger::BigInteger(std::span<const uint8_t> array, int32_t offset, int32_t length)
    : m_digits(0) {
    InitBytes(array, offset, length);
}

void BigInteger::InitBytes(std::span<const uint8_t> array, int32_t offset, int32_t length) {
    const auto size = static_cast<int64_t>(array.size());
    if (offset < 0 || offset > size || length > size) {
        throw ArgumentOutOfRangeException("offset");
    }
    if (length < 0 || int64_t(offset) + length > size) {
        throw ArgumentOutOfRangeException("length");
    }
    int32_t words = length / 4 + (length % 4 != 0 ? 1 : 0);
    m_digits = DigitsArray(words);
    int32_t used = 0;
    int64_t last = int64_t(offset) + length - 1;
    int32_t remaining = length;
    for (; remaining >= 4; remaining -= 4, last -= 4) {
        const uint8_t* p = &array[static_cast<size_t>(last - 3)];
        m_digits.Set(used++, uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 |
                                 uint32_t(p[3]));
    }
    // The leading length mod 4 bytes, most significant first.
    uint32_t word = 0;
    for (int32_t i = 0; i < remaining; ++i) {
        word = word << 8 | array[static_cast<size_t>(offset + i)];
    }
    m_digits.Set(used, word);
    m_digits.ResetDataUsed();
}

BigInteger::BigInteger(const char* digits) : BigInteger(digits, 10) {}

BigInteger::BigInteger(const std::string& digits) : BigInteger(std::string_view(digits), 10) {}

BigInteger::BigInteger(const char* digits, int32_t radix) : m_digits(1, 1) {
    if (digits == nullptr) {
        throw ArgumentNullException("digits");
    }
    Parse(digits, radix);
}

BigInteger::BigInteger(std::string_view digits, int32_t radix) : m_digits(1, 1) {
    Parse(digits, radix);
}

void BigInteger::Parse(std::string_view digits, int32_t radix) {
    size_t first = 0;
    size_t end = digits.size();
    while (first < end && IsWhiteSpace(digits[first])) {
        ++first;
    }
    while (end > first && IsWhiteSpace(digits[end - 1])) {
        --end;
    }
    std::string_view text = digits.substr(first, end - first);
    if (text.empty()) {
        throw IndexOutOfRangeException();
    }
    const bool negative = text[0] == '-';
    Words magnitude;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        char c = text[i];
        int value = DigitValue(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        if (value < 0 || value >= radix) {
            throw ArgumentOutOfRangeException("digits");
        }
        // Horner's rule gives the same value as summing digit × radix^k from the right.
        MultiplyAdd(magnitude, static_cast<uint32_t>(radix), static_cast<uint32_t>(value));
    }
    TrimZeros(magnitude);
    *this = FromMagnitude(magnitude, negative);
}

BigInteger BigInteger::FromMagnitude(std::span<const uint32_t> magnitude, bool negative) {
    DigitsArray digits(static_cast<int32_t>(magnitude.size()),
                       static_cast<int32_t>(magnitude.size()));
    for (size_t i = 0; i < magnitude.size(); ++i) {
        digits.Set(static_cast<int64_t>(i), magnitude[i]);
    }
    BigInteger result{std::move(digits)};
    return negative ? Negate(result) : result;
}

std::vector<uint32_t> BigInteger::Magnitude(const BigInteger& value) {
    BigInteger abs = Abs(value);
    Words words(static_cast<size_t>(abs.m_digits.DataUsed()));
    for (size_t i = 0; i < words.size(); ++i) {
        words[i] = abs.m_digits[static_cast<int64_t>(i)];
    }
    TrimZeros(words);
    return words;
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    int32_t n = std::max(leftSide.m_digits.DataUsed(), rightSide.m_digits.DataUsed());
    DigitsArray digits(n + 1, n + 1);
    int64_t carry = 0;
    for (int32_t i = 0; i < digits.Count(); ++i) {
        int64_t sum = int64_t(leftSide.m_digits[i]) + int64_t(rightSide.m_digits[i]) + carry;
        // A negative operand's words carry its sign: the sign fill plays the
        // part of the high word, so the carry is taken arithmetically.
        digits.Set(i, Low(static_cast<uint64_t>(sum)));
        carry = sum >> 32;
    }
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    int32_t n = std::max(leftSide.m_digits.DataUsed(), rightSide.m_digits.DataUsed());
    DigitsArray digits(n + 1, n + 1);
    int64_t borrow = 0;
    for (int32_t i = 0; i < digits.Count(); ++i) {
        int64_t diff = int64_t(leftSide.m_digits[i]) - int64_t(rightSide.m_digits[i]) - borrow;
        digits.Set(i, Low(static_cast<uint64_t>(diff)));
        borrow = diff < 0 ? 1 : 0;
    }
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::Negate(const BigInteger& leftSide) {
    if (leftSide.IsZero()) {
        return BigInteger();
    }
    int32_t used = leftSide.m_digits.DataUsed();
    DigitsArray digits(used + 1, used + 1);
    // Every word, the spare included, so the sign word flips too.
    for (int32_t i = 0; i < digits.Count(); ++i) {
        digits.Set(i, ~leftSide.m_digits[i]);
    }
    for (int32_t i = 0; i < digits.Count(); ++i) {
        uint32_t word = digits[i] + 1;
        digits.Set(i, word);
        if (word != 0) {
            break;
        }
    }
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::Abs(const BigInteger& leftSide) {
    return leftSide.IsNegative() ? Negate(leftSide) : leftSide;
}

BigInteger BigInteger::Increment(const BigInteger& leftSide) {
    return Add(leftSide, 1);
}

BigInteger BigInteger::Decrement(const BigInteger& leftSide) {
    return Subtract(leftSide, 1);
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    const bool negative = leftSide.IsNegative() != rightSide.IsNegative();
    const Words a = Magnitude(leftSide);
    const Words b = Magnitude(rightSide);
    Words product(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            uint64_t t = uint64_t(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = Low(t);
            carry = High(t);
        }
        product[i + b.size()] = Low(carry);
    }
    TrimZeros(product);
    return FromMagnitude(product, negative && !product.empty());
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (rightSide.IsZero()) {
        throw DivideByZeroException();
    }
    Words quotient, remainder;
    DivideMagnitudes(Magnitude(leftSide), Magnitude(rightSide), quotient, remainder);
    bool negative = leftSide.IsNegative() != rightSide.IsNegative();
    return FromMagnitude(quotient, negative && !quotient.empty());
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (rightSide.IsZero()) {
        throw DivideByZeroException();
    }
    Words quotient, remainder;
    DivideMagnitudes(Magnitude(leftSide), Magnitude(rightSide), quotient, remainder);
    return FromMagnitude(remainder, leftSide.IsNegative() && !remainder.empty());
}

BigInteger BigInteger::Pow(const BigInteger& b, const BigInteger& power) {
    if (power.IsNegative()) {
        throw ArgumentOutOfRangeException("power",
                                          "Currently negative exponents are not supported");
    }
    BigInteger result = 1;
    BigInteger base = b;
    BigInteger rest = power;
    while (!rest.IsZero()) {
        if ((rest.m_digits[0] & 1u) != 0) {
            result = result * base;
        }
        rest = rest >> 1;
        if (!rest.IsZero()) {
            base = base * base;
        }
    }
    return result;
}

namespace {

template <class Op>
DigitsArray Bitwise(const DigitsArray& l, const DigitsArray& r, Op op) {
    int32_t n = std::max(l.DataUsed(), r.DataUsed());
    DigitsArray digits(n, n);
    // The spare word too, so the result's sign word is the operation of the signs.
    for (int32_t i = 0; i < digits.Count(); ++i) {
        digits.Set(i, op(l[i], r[i]));
    }
    return digits;
}

}  // namespace

BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Bitwise(leftSide.m_digits, rightSide.m_digits, std::bit_and<uint32_t>()));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Bitwise(leftSide.m_digits, rightSide.m_digits, std::bit_or<uint32_t>()));
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Bitwise(leftSide.m_digits, rightSide.m_digits, std::bit_xor<uint32_t>()));
}

BigInteger BigInteger::OnesComplement(const BigInteger& leftSide) {
    int32_t count = leftSide.m_digits.Count();
    DigitsArray digits(count, count);
    for (int32_t i = 0; i < digits.Count(); ++i) {
        digits.Set(i, ~leftSide.m_digits[i]);
    }
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::LeftShift(const BigInteger& leftSide, int32_t shiftCount) {
    if (shiftCount <= 0) {
        return leftSide;
    }
    const int32_t wordShift = shiftCount / 32;
    const int bitShift = shiftCount % 32;
    const int32_t used = leftSide.m_digits.DataUsed() + wordShift + 1;
    DigitsArray digits(used, used);
    const DigitsArray& src = leftSide.m_digits;
    for (int64_t i = 0; i < digits.Count(); ++i) {
        int64_t from = i - wordShift;
        uint32_t low = from >= 0 ? src[from] : 0u;
        uint32_t below = from - 1 >= 0 ? src[from - 1] : 0u;
        digits.Set(i, bitShift == 0 ? low : (low << bitShift) | (below >> (32 - bitShift)));
    }
    return BigInteger(std::move(digits));
}

BigInteger BigInteger::RightShift(const BigInteger& leftSide, int32_t shiftCount) {
    if (shiftCount <= 0) {
        return leftSide;
    }
    const int32_t wordShift = shiftCount / 32;
    const int bitShift = shiftCount % 32;
    const int32_t used = std::max(leftSide.m_digits.DataUsed() - wordShift, 1);
    DigitsArray digits(used, used);
    const DigitsArray& src = leftSide.m_digits;
    // Words above the used ones read as the sign fill, so a negative value is
    // refilled with ones and the result is the floor.
    for (int64_t i = 0; i < digits.Count(); ++i) {
        int64_t from = i + wordShift;
        uint32_t word = src[from];
        uint32_t above = src[from + 1];
        digits.Set(i, bitShift == 0 ? word : (word >> bitShift) | (above << (32 - bitShift)));
    }
    return BigInteger(std::move(digits));
}

bool BigInteger::Less(const BigInteger& l, const BigInteger& r) {
    const bool ln = l.IsNegative();
    const bool rn = r.IsNegative();
    if (ln != rn) {
        return ln;
    }
    const int32_t lu = l.m_digits.DataUsed();
    const int32_t ru = r.m_digits.DataUsed();
    if (lu != ru) {
        // More words: larger when non-negative, smaller when negative.
        return ln ? lu > ru : lu < ru;
    }
    for (int32_t i = lu; i-- > 0;) {
        if (l.m_digits[i] != r.m_digits[i]) {
            return l.m_digits[i] < r.m_digits[i];
        }
    }
    return false;
}

int32_t BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (&leftSide == &rightSide || leftSide.Equals(rightSide)) {
        return 0;
    }
    return Less(rightSide, leftSide) ? 1 : -1;
}

bool BigInteger::Equals(const BigInteger& other) const {
    if (this == &other) {
        return true;
    }
    if (IsNegative() != other.IsNegative() || m_digits.DataUsed() != other.m_digits.DataUsed()) {
        return false;
    }
    for (int32_t i = 0; i < m_digits.DataUsed(); ++i) {
        if (m_digits[i] != other.m_digits[i]) {
            return false;
        }
    }
    return true;
}

int32_t BigInteger::GetHashCode() const {
    uint32_t hash = 0;
    for (int32_t i = 0; i < m_digits.DataUsed(); ++i) {
        hash ^= m_digits[i];
    }
    return static_cast<int32_t>(hash);
}

std::string BigInteger::ToString(int32_t radix) const {
    if (radix < 2 || radix > 36) {
        throw ArgumentOutOfRangeException("radix");
    }
    if (IsZero()) {
        return "0";
    }
    // Peel off as many digits per word division as a 32-bit divisor holds.
    uint32_t chunk = static_cast<uint32_t>(radix);
    int chunkDigits = 1;
    while (uint64_t(chunk) * static_cast<uint32_t>(radix) <= UINT32_MAX) {
        chunk *= static_cast<uint32_t>(radix);
        ++chunkDigits;
    }
    Words magnitude = Magnitude(*this);
    std::string reversed;
    while (!magnitude.empty()) {
        uint32_t part = DivideInPlace(magnitude, chunk);
        for (int i = 0; i < chunkDigits && (part != 0 || !magnitude.empty()); ++i) {
            reversed.push_back(kDigitChars[part % static_cast<uint32_t>(radix)]);
            part /= static_cast<uint32_t>(radix);
        }
    }
    if (radix == 10 && IsNegative()) {
        reversed.push_back('-');
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string BigInteger::ToHexString() const {
    std::string out;
    const int32_t used = m_digits.DataUsed();
    TextFormat::AppendUnsigned(out, m_digits[used - 1], "X");
    for (int32_t i = used - 1; i-- > 0;) {
        TextFormat::AppendUnsigned(out, m_digits[i], "X8");
    }
    return out;
}

template <class T>
T BigInteger::ToMachine(const BigInteger& value, const char* typeName) {
    if (value < BigInteger(std::numeric_limits<T>::min()) ||
        value > BigInteger(std::numeric_limits<T>::max())) {
        throw OverflowException(std::string("Value was either too large or too small for an ") +
                                typeName + ".");
    }
    uint64_t bits = (uint64_t(value.m_digits[1]) << 32) | value.m_digits[0];
    return static_cast<T>(bits);
}

int32_t BigInteger::ToInt16(const BigInteger& value) {
    return ToMachine<int16_t>(value, "Int16");
}

uint32_t BigInteger::ToUInt16(const BigInteger& value) {
    return ToMachine<uint16_t>(value, "UInt16");
}

int32_t BigInteger::ToInt32(const BigInteger& value) {
    return ToMachine<int32_t>(value, "Int32");
}

uint32_t BigInteger::ToUInt32(const BigInteger& value) {
    return ToMachine<uint32_t>(value, "UInt32");
}

int64_t BigInteger::ToInt64(const BigInteger& value) {
    return ToMachine<int64_t>(value, "Int64");
}

uint64_t BigInteger::ToUInt64(const BigInteger& value) {
    return ToMachine<uint64_t>(value, "UInt64");
}

void AppendFormatted(std::string& out, std::string_view /*spec*/, const BigInteger& value) {
    out += value.ToString();
}

void to_json(nlohmann::json& j, const BigInteger& value) {
    j = value.ToString();
}

void from_json(const nlohmann::json& j, BigInteger& value) {
    value = BigInteger(j.get<std::string>());
}

void to_json(nlohmann::ordered_json& j, const BigInteger& value) {
    j = value.ToString();
}

void from_json(const nlohmann::ordered_json& j, BigInteger& value) {
    value = BigInteger(j.get<std::string>());
}

}  // namespace QuorelCore::Data
