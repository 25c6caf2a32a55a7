#include "util/text/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "engine/scene/TypeName.h"
#include "util/text/Utf16.h"

namespace QuorelCore {
namespace {

// A decimal number as digits: value = 0.d1d2d3… × 10^point, no leading zeros.
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    void StripTrailingZeros() {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.empty()) {
            point = 0;
        }
    }

    // Keeps `keep` digits, rounding half away from zero on the digit after them.
    void RoundToCount(int keep) {
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        if (keep >= static_cast<int>(digits.size())) {
            return;
        }
        bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        StripTrailingZeros();
    }

    void RoundToFraction(int fractionDigits) { RoundToCount(point + fractionDigits); }

    char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size())
                   ? digits[static_cast<size_t>(index)]
                   : '0';
    }
};

Digits FromUnsigned(uint64_t value, bool negative) {
    Digits d;
    d.negative = negative;
    if (value == 0) {
        return d;
    }
    d.digits = std::to_string(value);
    d.point = static_cast<int>(d.digits.size());
    d.StripTrailingZeros();
    return d;
}

Digits FromSigned(int64_t value) {
    uint64_t magnitude =
        value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FromUnsigned(magnitude, value < 0);
}

// Significant digits enough to write any double exactly.
constexpr int kExactDigits = 767;

// The magnitude's first `count` significant digits, rounded to nearest by printf.
Digits Scientific(double magnitude, int count, bool negative) {
    char buffer[kExactDigits + 16];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
    std::string_view text(buffer);
    size_t e = text.find('e');
    Digits d;
    d.negative = negative;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            d.digits.push_back(text[i]);
        }
    }
    d.point = std::atoi(buffer + e + 1) + 1;
    d.StripTrailingZeros();
    return d;
}

// The double rounded half away from zero to `precision` significant digits. printf breaks
// an exact tie towards the even digit, so two digits more are taken: only when they read
// exactly "50" can the value lie on the midpoint, and then its exact expansion decides.
Digits FromDouble(double value, int precision) {
    const bool negative = std::signbit(value);
    if (value == 0) {
        Digits zero;
        zero.negative = negative;
        return zero;
    }
    Digits d = Scientific(std::fabs(value), precision + 2, negative);
    if (static_cast<int>(d.digits.size()) == precision + 1 && d.digits.back() == '5') {
        d = Scientific(std::fabs(value), kExactDigits, negative);
    }
    d.RoundToCount(precision);
    return d;
}

void AppendGrouped(std::string& out, const std::string& integer, bool group) {
    if (!group) {
        out += integer;
        return;
    }
    size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(integer[i]);
    }
}

std::string IntegerPart(const Digits& d, int minDigits) {
    std::string integer;
    for (int i = 0; i < d.point; ++i) {
        integer.push_back(d.DigitAt(i));
    }
    if (static_cast<int>(integer.size()) < minDigits) {
        integer.insert(0, static_cast<size_t>(minDigits) - integer.size(), '0');
    }
    return integer;
}

// Fixed-point text with exactly `fraction` decimals (F and N formats).
void AppendFixed(std::string& out, Digits d, int fraction, bool group) {
    d.RoundToFraction(fraction);
    if (d.negative && !d.IsZero()) {
        out.push_back('-');
    }
    AppendGrouped(out, IntegerPart(d, 1), group);
    if (fraction > 0) {
        out.push_back('.');
        for (int i = 0; i < fraction; ++i) {
            out.push_back(d.DigitAt(d.point + i));
        }
    }
}

void AppendExponent(std::string& out, int exponent, int minDigits, bool plusSign) {
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (plusSign) {
        out.push_back('+');
    }
    std::string text = std::to_string(exponent);
    if (static_cast<int>(text.size()) < minDigits) {
        out.append(static_cast<size_t>(minDigits) - text.size(), '0');
    }
    out += text;
}

// Scientific text with `mantissaDecimals` decimals (-1: as many as there are).
void AppendScientific(std::string& out, Digits d, int mantissaDecimals, char e, int expDigits) {
    if (mantissaDecimals >= 0) {
        d.RoundToCount(mantissaDecimals + 1);
    }
    if (d.negative && !d.IsZero()) {
        out.push_back('-');
    }
    int exponent = d.IsZero() ? 0 : d.point - 1;
    out.push_back(d.DigitAt(0));
    int decimals = mantissaDecimals >= 0 ? mantissaDecimals
                                         : std::max(0, static_cast<int>(d.digits.size()) - 1);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) {
            out.push_back(d.DigitAt(i));
        }
    }
    out.push_back(e);
    AppendExponent(out, exponent, expDigits, true);
}

// General text: shortest of fixed and scientific, as the platform's "G".
void AppendGeneral(std::string& out, Digits d, int precision) {
    d.RoundToCount(precision);
    if (d.IsZero()) {
        out.push_back('0');
        return;
    }
    int exponent = d.point - 1;
    if (exponent < -4 || exponent >= precision) {
        AppendScientific(out, d, -1, 'E', 2);
        return;
    }
    if (d.negative) {
        out.push_back('-');
    }
    out += IntegerPart(d, 1);
    int fraction = static_cast<int>(d.digits.size()) - d.point;
    if (fraction > 0) {
        out.push_back('.');
        for (int i = 0; i < fraction; ++i) {
            out.push_back(d.DigitAt(d.point + i));
        }
    }
}

struct CustomPattern {
    std::string prefix, suffix;
    int minInteger = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool group = false;
    bool percent = false;
};

CustomPattern ParseCustom(std::string_view spec) {
    CustomPattern p;
    size_t first = spec.find_first_of("0#.,");
    size_t last = spec.find_last_of("0#.,");
    if (first == std::string_view::npos) {
        p.prefix = std::string(spec);
        return p;
    }
    p.prefix = std::string(spec.substr(0, first));
    p.suffix = std::string(spec.substr(last + 1));
    p.percent = spec.find('%') != std::string_view::npos;
    std::string_view body = spec.substr(first, last - first + 1);
    size_t dot = body.find('.');
    std::string_view integer = body.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? "" : body.substr(dot + 1);
    size_t firstZero = integer.find('0');
    if (firstZero != std::string_view::npos) {
        for (size_t i = firstZero; i < integer.size(); ++i) {
            p.minInteger += integer[i] == '0' || integer[i] == '#';
        }
    }
    p.group = integer.find(',') != std::string_view::npos &&
              integer.find(',') < integer.find_last_of("0#");
    for (size_t i = 0; i < fraction.size(); ++i) {
        if (fraction[i] == '0') {
            p.minFraction = static_cast<int>(p.maxFraction) + 1;
        }
        if (fraction[i] == '0' || fraction[i] == '#') {
            ++p.maxFraction;
        }
    }
    return p;
}

void AppendCustom(std::string& out, Digits d, std::string_view spec) {
    CustomPattern p = ParseCustom(spec);
    if (p.percent && !d.IsZero()) {
        d.point += 2;
    }
    d.RoundToFraction(p.maxFraction);
    if (d.negative && !d.IsZero()) {
        out.push_back('-');
    }
    out += p.prefix;
    std::string integer = IntegerPart(d, p.minInteger);
    AppendGrouped(out, integer, p.group);
    int fraction = std::max(p.minFraction, static_cast<int>(d.digits.size()) - d.point);
    fraction = std::min(fraction, p.maxFraction);
    if (fraction > 0) {
        out.push_back('.');
        for (int i = 0; i < fraction; ++i) {
            out.push_back(d.DigitAt(d.point + i));
        }
    }
    out += p.suffix;
}

// Splits a standard spec "X4" into its letter and precision (-1: none).
bool ParseStandard(std::string_view spec, char& letter, int& precision) {
    if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0]))) {
        return false;
    }
    precision = -1;
    if (spec.size() > 1) {
        precision = 0;
        for (size_t i = 1; i < spec.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(spec[i])) || precision > 99) {
                return false;
            }
            precision = precision * 10 + (spec[i] - '0');
        }
    }
    letter = spec[0];
    return true;
}

void AppendHex(std::string& out, uint64_t value, int minDigits, bool upper) {
    static const char* kUpper = "0123456789ABCDEF";
    static const char* kLower = "0123456789abcdef";
    const char* alphabet = upper ? kUpper : kLower;
    std::string text;
    do {
        text.insert(text.begin(), alphabet[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(text.size()) < minDigits) {
        out.append(static_cast<size_t>(minDigits) - text.size(), '0');
    }
    out += text;
}

// Number formatting shared by integers and doubles once they are digits.
void AppendDigits(std::string& out, const Digits& d, std::string_view spec, int precision,
                  bool integral) {
    char letter = 0;
    int n = -1;
    if (!ParseStandard(spec, letter, n)) {
        if (spec.empty()) {
            AppendGeneral(out, d, integral ? 20 : precision);
        } else {
            AppendCustom(out, d, spec);
        }
        return;
    }
    switch (letter) {
        case 'D':
        case 'd':
            if (!integral) {
                throw FormatException("Format specifier was invalid.");
            }
            if (d.negative && !d.IsZero()) {
                out.push_back('-');
            }
            out += IntegerPart(d, std::max(n, 1));
            return;
        case 'F':
        case 'f':
            AppendFixed(out, d, n < 0 ? 2 : n, false);
            return;
        case 'N':
        case 'n':
            AppendFixed(out, d, n < 0 ? 2 : n, true);
            return;
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            AppendGeneral(out, d, n <= 0 ? (integral ? 20 : precision) : n);
            return;
        case 'E':
        case 'e':
            AppendScientific(out, d, n < 0 ? 6 : n, letter, 3);
            return;
        case 'P':
        case 'p': {
            Digits scaled = d;
            if (!scaled.IsZero()) {
                scaled.point += 2;
            }
            AppendFixed(out, scaled, n < 0 ? 2 : n, true);
            out += " %";
            return;
        }
        default:
            throw FormatException("Format specifier was invalid.");
    }
}

void AppendAny(std::string& out, const std::any& value, std::string_view spec) {
    if (!value.has_value()) {
        return;
    }
    const std::type_info& t = value.type();
    auto as = [&](auto sample) { return FormatArg(std::any_cast<decltype(sample)>(value)); };
    FormatArg arg;
    if (t == typeid(int32_t))
        arg = as(int32_t{});
    else if (t == typeid(int64_t))
        arg = as(int64_t{});
    else if (t == typeid(uint32_t))
        arg = as(uint32_t{});
    else if (t == typeid(uint64_t))
        arg = as(uint64_t{});
    else if (t == typeid(int16_t))
        arg = as(int16_t{});
    else if (t == typeid(uint16_t))
        arg = as(uint16_t{});
    else if (t == typeid(int8_t))
        arg = as(int8_t{});
    else if (t == typeid(uint8_t))
        arg = as(uint8_t{});
    else if (t == typeid(float))
        arg = as(float{});
    else if (t == typeid(double))
        arg = as(double{});
    else if (t == typeid(bool))
        arg = as(bool{});
    else if (t == typeid(char))
        arg = as(char{});
    else if (t == typeid(std::string)) {
        out += std::any_cast<const std::string&>(value);
        return;
    } else if (t == typeid(const char*)) {
        arg = FormatArg(std::any_cast<const char*>(value));
    } else if (t == typeid(std::string_view)) {
        arg = FormatArg(std::any_cast<std::string_view>(value));
    } else {
        // A record without a text of its own is written as its type's name.
        out += Engine::TypeName(t);
        return;
    }
    arg.AppendTo(out, spec);
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    switch (kind_) {
        case Kind::Null:
            return;
        case Kind::Bool:
            out += TextFormat::BoolText(signed_ != 0);
            return;
        case Kind::Char:
            out.push_back(static_cast<char>(signed_));
            return;
        case Kind::Signed:
            TextFormat::AppendSigned(out, signed_, spec, bits_);
            return;
        case Kind::Unsigned:
            TextFormat::AppendUnsigned(out, unsigned_, spec);
            return;
        case Kind::Float:
            TextFormat::AppendDouble(out, double_, spec, 7);
            return;
        case Kind::Double:
            TextFormat::AppendDouble(out, double_, spec, 15);
            return;
        case Kind::Text:
            out += text_;
            return;
        case Kind::Any:
            AppendAny(out, *any_, spec);
            return;
        case Kind::Custom:
            customFn_(out, spec, custom_);
            return;
    }
}

void TextFormat::AppendSigned(std::string& out, int64_t value, std::string_view spec,
                              int typeBits) {
    char letter = 0;
    int n = -1;
    if (ParseStandard(spec, letter, n) && (letter == 'X' || letter == 'x')) {
        uint64_t bits = static_cast<uint64_t>(value);
        if (typeBits > 0 && typeBits < 64) {
            bits &= (uint64_t{1} << typeBits) - 1;
        }
        AppendHex(out, bits, n, letter == 'X');
        return;
    }
    AppendDigits(out, FromSigned(value), spec, 15, true);
}

void TextFormat::AppendUnsigned(std::string& out, uint64_t value, std::string_view spec) {
    char letter = 0;
    int n = -1;
    if (ParseStandard(spec, letter, n) && (letter == 'X' || letter == 'x')) {
        AppendHex(out, value, n, letter == 'X');
        return;
    }
    AppendDigits(out, FromUnsigned(value, false), spec, 15, true);
}

void TextFormat::AppendDouble(std::string& out, double value, std::string_view spec,
                              int precision) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    AppendDigits(out, FromDouble(value, precision), spec, precision, false);
}

std::string TextFormat::DoubleText(double value) {
    std::string out;
    AppendDouble(out, value, "", 15);
    return out;
}

std::string TextFormat::FloatText(float value) {
    std::string out;
    AppendDouble(out, value, "", 7);
    return out;
}

namespace {

int ParseNumber(std::string_view format, size_t& i) {
    if (i >= format.size() || !std::isdigit(static_cast<unsigned char>(format[i]))) {
        throw FormatException("Input string was not in a correct format.");
    }
    int value = 0;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
        value = value * 10 + (format[i] - '0');
        if (value > 1000000) {
            throw FormatException("Input string was not in a correct format.");
        }
        ++i;
    }
    return value;
}

void SkipSpaces(std::string_view format, size_t& i) {
    while (i < format.size() && format[i] == ' ') {
        ++i;
    }
}

}  // namespace

void TextFormat::AppendFormat(std::string& out, std::string_view format,
                              std::span<const FormatArg> args) {
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatException("Input string was not in a correct format.");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        int index = ParseNumber(format, i);
        SkipSpaces(format, i);
        int width = 0;
        bool left = false;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            if (i < format.size() && format[i] == '-') {
                left = true;
                ++i;
            }
            width = ParseNumber(format, i);
            SkipSpaces(format, i);
        }
        std::string_view spec;
        if (i < format.size() && format[i] == ':') {
            size_t start = ++i;
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') {
                    throw FormatException("Input string was not in a correct format.");
                }
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= format.size() || format[i] != '}') {
            throw FormatException("Input string was not in a correct format.");
        }
        ++i;
        if (index >= static_cast<int>(args.size())) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        }
        size_t before = out.size();
        args[static_cast<size_t>(index)].AppendTo(out, spec);
        // The platform's field width counts UTF-16 code units, not bytes.
        size_t written = Utf16::Length(std::string_view(out).substr(before));
        if (static_cast<size_t>(width) > written) {
            size_t pad = static_cast<size_t>(width) - written;
            if (left) {
                out.append(pad, ' ');
            } else {
                out.insert(before, pad, ' ');
            }
        }
    }
}

std::string TextFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    AppendFormat(out, format, args);
    return out;
}

}  // namespace QuorelCore
