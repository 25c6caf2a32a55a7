#include "util/text/BigDecimal.h"

#include <algorithm>
#include <limits>

#include "util/text/NumberErrors.h"
#include "util/text/NumberParse.h"
#include "util/text/TextFormat.h"

namespace QuorelCore::Data {
namespace {

// A number text read apart: integer digits without leading zeros (at least
// one), the fraction digits as written.
struct Decimal {
    bool negative = false;
    std::string integer = "0";
    std::string fraction;

    int64_t Scale() const { return static_cast<int64_t>(fraction.size()); }
    bool AllZero() const {
        return integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    }
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional sign, digits, optionally "." and digits, nothing else; a lone
// sign is not a number. The empty text reads as 0, as every operation that
// reads two operands counts it.
std::optional<Decimal> Read(std::string_view text) {
    Decimal d;
    size_t i = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        d.negative = text[0] == '-';
        if (text.size() == 1) {
            return std::nullopt;
        }
        i = 1;
    }
    size_t start = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    std::string_view integer = text.substr(start, i - start);
    if (i < text.size() && text[i] == '.') {
        size_t from = ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        d.fraction = std::string(text.substr(from, i - from));
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    size_t firstSignificant = integer.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        d.integer = std::string(integer.substr(firstSignificant));
    }
    // "-0" without fraction digits counts as positive.
    if (d.negative && d.integer == "0" && d.fraction.empty()) {
        d.negative = false;
    }
    return d;
}

// The digits as one integer scaled by 10^scale (scale ≥ the text's own).
BigInteger Scaled(const Decimal& d, int64_t scale) {
    std::string digits = d.integer + d.fraction;
    digits.append(static_cast<size_t>(scale - d.Scale()), '0');
    BigInteger magnitude(digits);
    return d.negative ? -magnitude : magnitude;
}

BigInteger PowerOfTen(int64_t exponent) {
    return BigInteger::Pow(10, exponent);
}

// The result text: no leading zeros, no trailing fraction zeros, "0" for zero.
std::string Write(bool negative, std::string integer, std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    bool zero = integer == "0" && fraction.empty();
    std::string out = negative && !zero ? "-" : "";
    out += integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

// The text of value / 10^scale.
std::string FromScaled(const BigInteger& value, int64_t scale) {
    std::string digits = BigInteger::Abs(value).ToString();
    if (static_cast<int64_t>(digits.size()) <= scale) {
        digits.insert(0, static_cast<size_t>(scale) - digits.size() + 1, '0');
    }
    size_t point = digits.size() - static_cast<size_t>(scale);
    return Write(value.IsNegative(), digits.substr(0, point), digits.substr(point));
}

// Compares magnitudes by integer digits, then at most `scale` fraction digits.
int CompareMagnitudes(const Decimal& a, const Decimal& b, int32_t scale) {
    if (a.integer.size() != b.integer.size()) {
        return a.integer.size() < b.integer.size() ? -1 : 1;
    }
    if (int c = a.integer.compare(b.integer); c != 0) {
        return c < 0 ? -1 : 1;
    }
    const size_t counted =
        std::min(static_cast<size_t>(scale), std::max(a.fraction.size(), b.fraction.size()));
    for (size_t i = 0; i < counted; ++i) {
        char x = i < a.fraction.size() ? a.fraction[i] : '0';
        char y = i < b.fraction.size() ? b.fraction[i] : '0';
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

// Whether every digit that a comparison counts is zero.
bool CountsAsZero(const Decimal& d, int32_t scale) {
    if (d.integer != "0") {
        return false;
    }
    size_t counted = std::min(static_cast<size_t>(scale), d.fraction.size());
    return d.fraction.find_first_not_of('0') >= counted;
}

}  // namespace

BigDecimal::BigDecimal(const char* text) {
    if (text != nullptr) {
        value = std::string(text);
    }
}

BigDecimal::BigDecimal(float number) : value(TextFormat::FloatText(number)) {}

BigDecimal::BigDecimal(double number) : value(TextFormat::DoubleText(number)) {}

const std::string& BigDecimal::Text() const {
    if (!value) {
        throw ArgumentNullException("value");
    }
    return *value;
}

std::string BigDecimal::OperandErrorText() {
    return _scale == 0 ? std::string(ZERO)
                       : "0." + std::string(static_cast<size_t>(_scale) + 1, '0');
}

int32_t BigDecimal::toInt() const {
    return NumberParse::ParseInteger<int32_t>(Text());
}
uint32_t BigDecimal::toUInt() const {
    return NumberParse::ParseInteger<uint32_t>(Text());
}
int64_t BigDecimal::toLong() const {
    return NumberParse::ParseInteger<int64_t>(Text());
}
uint64_t BigDecimal::toULong() const {
    return NumberParse::ParseInteger<uint64_t>(Text());
}
double BigDecimal::toDouble() const {
    return NumberParse::ParseDouble(Text());
}
float BigDecimal::toFloat() const {
    return NumberParse::ParseFloat(Text());
}

BigDecimal operator+(const BigDecimal& l, const BigDecimal& r) {
    auto a = Read(l.Text());
    auto b = Read(r.Text());
    if (!a || !b) {
        return BigDecimal::OperandErrorText();
    }
    int64_t scale = std::max(a->Scale(), b->Scale());
    return FromScaled(Scaled(*a, scale) + Scaled(*b, scale), scale);
}

BigDecimal operator-(const BigDecimal& l, const BigDecimal& r) {
    auto a = Read(l.Text());
    auto b = Read(r.Text());
    if (!a || !b) {
        return BigDecimal::OperandErrorText();
    }
    int64_t scale = std::max(a->Scale(), b->Scale());
    return FromScaled(Scaled(*a, scale) - Scaled(*b, scale), scale);
}

BigDecimal operator*(const BigDecimal& l, const BigDecimal& r) {
    auto a = Read(l.Text());
    auto b = Read(r.Text());
    if (!a || !b) {
        return BigDecimal::OperandErrorText();
    }
    return FromScaled(Scaled(*a, a->Scale()) * Scaled(*b, b->Scale()), a->Scale() + b->Scale());
}

BigDecimal operator/(const BigDecimal& l, const BigDecimal& r) {
    if (r.Text().empty()) {
        throw DivideByZeroException("Divide By ZERO");
    }
    auto a = Read(l.Text());
    auto b = Read(r.Text());
    if (!a || !b) {
        return std::string(BigDecimal::ZERO);
    }
    if (b->AllZero()) {
        throw DivideByZeroException("Division By ZERO");
    }
    // |a| / |b| · 10^scale = (A · 10^(fb + scale)) / (B · 10^fa), cut towards zero.
    const int64_t scale = BigDecimal::_scale;
    Decimal absA = *a, absB = *b;
    absA.negative = absB.negative = false;
    BigInteger numerator = Scaled(absA, a->Scale()) * PowerOfTen(b->Scale() + scale);
    BigInteger denominator = Scaled(absB, b->Scale()) * PowerOfTen(a->Scale());
    BigInteger quotient = numerator / denominator;
    if (a->negative != b->negative) {
        quotient = -quotient;
    }
    return FromScaled(quotient, scale);
}

BigDecimal operator%(const BigDecimal& l, const BigDecimal& r) {
    if (l.Text().empty()) {
        return std::string(BigDecimal::ZERO);
    }
    if (r.Text().empty()) {
        throw DivideByZeroException("Divide By ZERO");
    }
    auto a = Read(l.Text());
    auto b = Read(r.Text());
    // A divisor of 19 or more digits is beyond the running 64-bit remainder.
    if (!a || !b || b->integer == "0" || b->integer.size() >= 19) {
        return std::string(BigDecimal::ZERO);
    }
    const uint64_t divisor = NumberParse::ParseInteger<uint64_t>(b->integer);
    uint64_t remainder = 0;
    for (char c : a->integer) {
        remainder = (remainder * 10 + static_cast<uint64_t>(c - '0')) % divisor;
    }
    std::string text = a->negative ? "-" : "";
    text += TextFormat::Of("{0}", remainder);
    return text;
}

BigDecimal operator^(const BigDecimal& l, const BigDecimal& r) {
    if (l.Text().empty()) {
        return std::string(BigDecimal::ZERO);
    }
    if (r.Text().empty()) {
        return std::string(BigDecimal::ONE);
    }
    auto base = Read(l.Text());
    auto power = Read(r.Text());
    if (!base || !power || power->integer.size() > 18) {
        return std::string(BigDecimal::ZERO);
    }
    const auto exponent = NumberParse::ParseInteger<int64_t>(power->integer);
    if (exponent == 0) {
        return std::string(BigDecimal::ONE);
    }
    if (power->negative) {
        return std::string(BigDecimal::ZERO);
    }
    if (base->AllZero()) {
        return std::string(BigDecimal::ZERO);
    }
    // Square-and-multiply on the scaled integer; the scale multiplies alike.
    // A result with more fraction digits than a text can hold is refused.
    constexpr int64_t kMaxScale = std::numeric_limits<int32_t>::max();
    BigInteger result = 1;
    BigInteger factor = Scaled(*base, base->Scale());
    int64_t resultScale = 0;
    int64_t factorScale = base->Scale();
    for (int64_t rest = exponent; rest != 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            result = result * factor;
            resultScale += factorScale;
        }
        if (rest > 1) {
            if (factorScale > kMaxScale / 2) {
                throw OverflowException("The power has too many fraction digits.");
            }
            factor = factor * factor;
            factorScale *= 2;
        }
    }
    return FromScaled(result, resultScale);
}

std::optional<int> BigDecimal::Compare(const BigDecimal& l, const BigDecimal& r) {
    auto a = Read(l.Text());
    auto b = Read(r.Text());
    if (!a || !b) {
        return std::nullopt;
    }
    // A value whose counted digits are all zero has no sign: "-0.0" == "0".
    bool an = a->negative && !CountsAsZero(*a, _scale);
    bool bn = b->negative && !CountsAsZero(*b, _scale);
    if (an != bn) {
        return an ? -1 : 1;
    }
    int c = CompareMagnitudes(*a, *b, _scale);
    return an ? -c : c;
}

bool BigDecimal::Equals(const std::any& other) const {
    const auto* decimal = std::any_cast<BigDecimal>(&other);
    return decimal != nullptr && Equals(*decimal);
}

bool BigDecimal::Equals(const BigDecimal* left, const BigDecimal* right) {
    if (left == nullptr || right == nullptr) {
        return left == right;
    }
    return left->Equals(*right);
}

std::string BigDecimal::round(std::string_view left, int32_t scale) {
    if (scale == std::numeric_limits<int32_t>::min()) {
        scale = _scale;
    }
    scale = std::max(scale, 0);
    auto d = Read(left);
    if (!d) {
        return OperandErrorText();
    }
    std::string kept =
        d->integer + d->fraction.substr(0, std::min<size_t>(d->fraction.size(), scale));
    kept.append(d->integer.size() + static_cast<size_t>(scale) - kept.size(), '0');
    if (static_cast<size_t>(scale) < d->fraction.size() &&
        d->fraction[static_cast<size_t>(scale)] >= '5') {
        // Carry through the 9s, into the integer part if need be.
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    size_t point = kept.size() - static_cast<size_t>(scale);
    std::string out = d->negative && !d->AllZero() ? "-" : "";
    out += kept.substr(0, point);
    if (scale > 0) {
        out += '.';
        out += kept.substr(point);
    }
    return out;
}

void BigDecimal::Round(int32_t n) {
    if (n > 0) {
        value = round(Text(), n);
    }
}

std::string BigDecimal::IntegerPart() const {
    const std::string& text = Text();
    if (text.starts_with('.')) {
        return "0";
    }
    if (text.starts_with("-.")) {
        return "-0";
    }
    return text.substr(0, text.find('.'));
}

std::string BigDecimal::FractionPart() const {
    const std::string& text = Text();
    size_t dot = text.find('.');
    if (dot == std::string::npos || dot + 1 == text.size()) {
        return std::string(ZERO);
    }
    return text.substr(dot + 1);
}

}  // namespace QuorelCore::Data
