/*
 * Reads integers and floating-point numbers from text strictly, throwing unless the whole text is
 * a number. Both paths trim white space and take the sign off first, so the digit readers see
 * unsigned text and the sign is applied at the end. Integer digits go straight to std::from_chars;
 * floating-point text first passes through ToPlain, which drops group separators and works out the
 * decimal exponent that later tells overflow from underflow. ParseFloat narrows the result of
 * ParseDouble after its own range check.
 */
#include "util/text/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace QuorelCore {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Takes a leading sign off the text.
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        bool negative = text[0] == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// A decimal number text brought to the plain form the standard reader takes,
// with the power of ten of its first significant digit for range decisions.
struct PlainNumber {
    std::string text;
    long leadExponent = 0;
};

// A "," is a group separator only once a digit has been read: ",5" is not a number.
std::string TakeDigits(std::string_view text, size_t& i, bool allowGroups) {
    std::string digits;
    // Stops with i on the first character not taken, so the caller decides whether it may follow.
    // Group sizes are not checked: "1,2,3" reads as 123.
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits.push_back(text[i]);
        } else if (!(allowGroups && text[i] == ',' && !digits.empty())) {
            break;
        }
    }
    return digits;
}

// "120" gives 2 and "0.05" gives -2; a number with only zeros gives 0.
long LeadExponent(const std::string& integer, const std::string& fraction) {
    size_t k = integer.find_first_not_of('0');
    if (k != std::string::npos) {
        return static_cast<long>(integer.size() - k) - 1;
    }
    k = fraction.find_first_not_of('0');
    return k != std::string::npos ? -static_cast<long>(k) - 1 : 0;
}

PlainNumber ToPlain(std::string_view text) {
    size_t i = 0;
    std::string integer = TakeDigits(text, i, true);
    std::string fraction;
    bool dot = i < text.size() && text[i] == '.';
    if (dot) {
        fraction = TakeDigits(text, ++i, false);
    }
    if (integer.empty() && fraction.empty()) {
        throw FormatException(kBadFormat);
    }
    PlainNumber out{integer + (dot ? "." + fraction : ""), LeadExponent(integer, fraction)};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string_view rest = text.substr(i + 1);
        bool negative = TakeSign(rest);
        size_t j = 0;
        std::string exponent = TakeDigits(rest, j, false);
        if (exponent.empty() || j != rest.size()) {
            throw FormatException(kBadFormat);
        }
        long value = 0;
        for (char c : exponent) {
            // Capped at every digit so that a very long exponent cannot overflow; the text handed
            // to the reader keeps all its digits.
            value = std::min(value * 10 + (c - '0'), 1000000L);
        }
        out.leadExponent += negative ? -value : value;
        out.text += (negative ? "e-" : "e") + exponent;
        i = text.size();
    }
    if (i != text.size()) {
        throw FormatException(kBadFormat);
    }
    return out;
}

}  // namespace

uint64_t NumberParse::ParseMagnitude(std::string_view text, bool& negative) {
    text = Trim(text);
    negative = TakeSign(text);
    // The empty test is needed because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        throw FormatException(kBadFormat);
    }
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw Overflow();
    }
    return value;
}

double NumberParse::ParseDouble(std::string_view text) {
    text = Trim(text);
    // Compared before the sign is taken, so "-NaN" ends up in ToPlain and is rejected as
    // malformed.
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    bool negative = TakeSign(text);
    if (text == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    PlainNumber plain = ToPlain(text);
    const char* first = plain.text.data();
    const char* last = first + plain.text.size();
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same error. "1e400" has lead
        // exponent 400 and throws, while "1e-400" has -400 and becomes zero.
        if (plain.leadExponent > 0) {
            throw Overflow();
        }
        value = 0;
    } else if (error != std::errc() || end != last) {
        throw FormatException(kBadFormat);
    }
    return negative ? -value : value;
}

float NumberParse::ParseFloat(std::string_view text) {
    double value = ParseDouble(text);
    // An infinity that was spelled out passes through; 1e39 is finite as a double but beyond a
    // float, so it throws.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        throw Overflow();
    }
    return static_cast<float>(value);
}

}  // namespace QuorelCore
