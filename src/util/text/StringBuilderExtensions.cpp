/*
 * Appends numbers and "{0}"-style formatted text to a StringBuilder. ConcatFormat copies the
 * literal runs, has ReadPlaceholder parse each field's settings and passes the chosen argument to
 * AppendArg, which picks the Concat overload for its kind. The signed overload ends in the
 * unsigned one, the float overload gets its text from TextFormat, and both routes pad through
 * AppendPadded. Output is appended while the format is being read, so an exception leaves the
 * earlier part in the builder.
 */
#include "util/text/StringBuilderExtensions.h"

#include <algorithm>
#include <cmath>

#include "util/text/NumberErrors.h"

#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

// The field is appended in one piece, so a builder at its maximum capacity
// keeps what it had before the call's field.
void CheckRoom(const StringBuilder& builder, std::size_t units) {
    // The builder never lets its length pass the maximum, so this subtraction cannot wrap.
    if (units > builder.MaxCapacity() - builder.Length()) {
        throw ArgumentOutOfRangeException("requiredLength", "Capacity exceeds maximum capacity.");
    }
}

void AppendPadded(StringBuilder& builder, std::string_view digits, uint32_t pad_amount,
                  char pad_char) {
    // The padding is a minimum width: with an amount of 3 and '0', 7 becomes "007" and 1234 stays
    // whole.
    std::size_t field = std::max<std::size_t>(pad_amount, digits.size());
    CheckRoom(builder, field);
    builder.Append(pad_char, field - digits.size());
    builder.Append(digits);
}

// Fixed-point text of the value through the system's one number formatter,
// which rounds half away from zero after 15 significant digits.
std::string FixedText(float value, uint32_t decimal_places) {
    constexpr uint32_t maxSpecDecimals = 99;
    std::string spec = "F";
    spec += TextFormat::Of("{0}", std::min(decimal_places, maxSpecDecimals));
    std::string text;
    TextFormat::AppendDouble(text, value, spec, 15);
    // For 103 places the spec is "F99" and four zeros are added here.
    if (decimal_places > maxSpecDecimals) {
        // No float has a significant digit that far out once it is rounded.
        text.append(decimal_places - maxSpecDecimals, '0');
    }
    return text;
}

uint32_t Digit(char c) {
    return static_cast<uint32_t>(c - '0');
}

// The settings of one placeholder; the defaults hold when it has no ":" part. The index is kept as
// the character read, not as a number.
struct Placeholder {
    char index = 0;
    uint32_t padding = 0;
    uint32_t base = 10;
    uint32_t decimals = StringBuilderExtensions::ms_default_decimal_places;
};

// Reads "{i[:settings]" up to its "}" from `pos` (at the "{"); leaves `pos` past the "}".
Placeholder ReadPlaceholder(std::string_view format, std::size_t& pos) {
    // Yields '\0' past the end, so the lookahead below needs no bounds checks and its loops stop
    // there.
    auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    Placeholder p;
    if (pos + 1 >= format.size()) {
        throw IndexOutOfRangeException();
    }
    p.index = format[pos + 1];
    std::size_t i = pos + 2;
    if (at(i) == ':') {
        ++i;
        // Each zero before the "." adds one to the padding: "{0:00.000}" gives padding 2 and 3
        // decimals.
        for (; at(i) == '0'; ++i) {
            ++p.padding;
        }
        if (at(i) == 'X') {
            p.base = 16;
            // One digit after "X" replaces the padding counted from zeros, so "{0:X8}" means base
            // 16 and padding 8.
            if (at(i + 1) >= '0' && at(i + 1) <= '9') {
                p.padding = Digit(at(i + 1));
                ++i;
            }
            ++i;
        } else if (at(i) == '.') {
            // A "." discards the default number of places, so "{0:0.}" asks for none.
            p.decimals = 0;
            for (++i; at(i) == '0'; ++i) {
                ++p.decimals;
            }
        }
    }
    // Settings that were not recognised are skipped up to the "}"; a placeholder that is never
    // closed throws.
    while (i < format.size() && format[i] != '}') {
        ++i;
    }
    if (i >= format.size()) {
        throw IndexOutOfRangeException();
    }
    pos = i + 1;
    return p;
}

void AppendArg(StringBuilder& builder, const ConcatArg& arg, const Placeholder& p) {
    switch (arg.kind()) {
        case ConcatArg::Kind::Int:
            StringBuilderExtensions::Concat(builder, arg.Int(), p.padding, '0', p.base);
            return;
        case ConcatArg::Kind::UInt:
            StringBuilderExtensions::Concat(builder, arg.UInt(), p.padding, '0', p.base);
            return;
        case ConcatArg::Kind::Float:
            StringBuilderExtensions::Concat(builder, arg.Float(), p.decimals, p.padding, '0');
            return;
        case ConcatArg::Kind::Text:
            // Text ignores the padding, base and decimals of its placeholder.
            builder.Append(arg.Text());
            return;
        case ConcatArg::Kind::None:
            return;
    }
}

}  // namespace

StringBuilder& StringBuilderExtensions::Concat(StringBuilder& builder, uint32_t uint_val,
                                               uint32_t pad_amount, char pad_char,
                                               uint32_t base_val) {
    if (base_val < 2 || base_val > ms_digits.size()) {
        throw ArgumentOutOfRangeException("base_val");
    }
    // Base 2 is the longest case, and a 32-bit value needs at most 32 digits there.
    char digits[32];
    std::size_t count = 0;
    // Remainders come lowest digit first, so the buffer is filled from its end: 305 in base 10
    // yields 5, 0, 3. The body runs once even for zero, which gives one digit.
    do {
        digits[sizeof digits - 1 - count++] = ms_digits[uint_val % base_val];
        uint_val /= base_val;
    } while (uint_val != 0);
    AppendPadded(builder, std::string_view(digits + sizeof digits - count, count), pad_amount,
                 pad_char);
    return builder;
}

StringBuilder& StringBuilderExtensions::Concat(StringBuilder& builder, int32_t int_val,
                                               uint32_t pad_amount, char pad_char,
                                               uint32_t base_val) {
    // The sign is outside the padded width: -7 with an amount of 3 and '0' becomes "-007".
    if (int_val < 0) {
        builder.Append("-");
        // Unsigned negation: the magnitude of INT32_MIN fits.
        return Concat(builder, 0u - static_cast<uint32_t>(int_val), pad_amount, pad_char, base_val);
    }
    return Concat(builder, static_cast<uint32_t>(int_val), pad_amount, pad_char, base_val);
}

StringBuilder& StringBuilderExtensions::Concat(StringBuilder& builder, float float_val,
                                               uint32_t decimal_places, uint32_t pad_amount,
                                               char pad_char) {
    // Infinities and NaN have no digits to pad, so the decimal and padding settings are not
    // applied.
    if (!std::isfinite(float_val)) {
        std::string text;
        TextFormat::AppendDouble(text, float_val, "", 7);
        builder.Append(text);
        return builder;
    }
    std::string text = FixedText(float_val, decimal_places);
    std::string_view rest(text);
    // Taking the sign off first puts the padding between it and the digits. Only the integer part
    // is padded: -1.5 with 2 places and an amount of 2 becomes "-01.50".
    if (rest.front() == '-') {
        builder.Append("-");
        rest.remove_prefix(1);
    }
    std::size_t point = rest.find('.');
    AppendPadded(builder, rest.substr(0, point), pad_amount, pad_char);
    if (point != std::string_view::npos) {
        builder.Append(rest.substr(point));
    }
    return builder;
}

StringBuilder& StringBuilderExtensions::ConcatFormat(StringBuilder& builder,
                                                     std::string_view format_string,
                                                     const ConcatArg& arg1, const ConcatArg& arg2,
                                                     const ConcatArg& arg3, const ConcatArg& arg4) {
    const ConcatArg* args[] = {&arg1, &arg2, &arg3, &arg4};
    std::size_t pos = 0;
    while (pos < format_string.size()) {
        std::size_t open = format_string.find('{', pos);
        // When no "{" is left, substr clamps the oversized count and the rest of the text is
        // copied.
        builder.Append(format_string.substr(pos, open - pos));
        if (open == std::string_view::npos) {
            break;
        }
        pos = open;
        // "{{" writes one "{". A "}" outside a placeholder is ordinary text, so "}}" stays as two
        // characters.
        if (pos + 1 < format_string.size() && format_string[pos + 1] == '{') {
            builder.Append("{");
            pos += 2;
            continue;
        }
        Placeholder p = ReadPlaceholder(format_string, pos);
        // Any other index, as in "{4}", is parsed and skipped without output.
        if (p.index >= '0' && p.index <= '3') {
            AppendArg(builder, *args[p.index - '0'], p);
        }
    }
    return builder;
}

StringBuilder& StringBuilderExtensions::Empty(StringBuilder& builder) {
    builder.Clear();
    return builder;
}

void StringBuilderExtensions::GarbageFreeClear(StringBuilder& builder) {
    builder.Clear();
    // Writes Capacity() spaces from the start of the storage, over what earlier texts left there.
    // The second Clear resets the length but keeps those spaces.
    builder.Append(' ', builder.Capacity() - builder.Length());
    builder.Clear();
}

const std::string& StringBuilderExtensions::GetGarbageFreeString(const StringBuilder& builder) {
    // The result can be longer than the builder's text: a new 16-unit builder put through
    // GarbageFreeClear and then given "ab" reads here as "ab" and 14 spaces.
    return builder.Storage();
}

}  // namespace QuorelCore
