/*
 * Joins byte arrays, converts between text and bytes, and writes or reads bytes as space-separated
 * numbers. The two description writers share Describe and differ only in format spec, while the
 * two readers share Parse and differ only in base. Parse cuts the text at spaces and gives each
 * piece to ParseByte, which does the checking.
 */
#include "util/codec/BytesUtil.h"

#include <algorithm>

#include "util/text/NumberErrors.h"

#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

std::string Describe(std::span<const uint8_t> bytes, std::string_view spec) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            out.push_back(' ');
        }
        TextFormat::AppendUnsigned(out, bytes[i], spec);
    }
    return out;
}

// Returns -1 for anything that is not a digit of the base. 'a' gives 10, which passes in base 16
// but is refused in base 10.
int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

uint8_t ParseByte(std::string_view piece, int base) {
    bool negative = false;
    // A sign is accepted in decimal only. "-0" reads as 0, while "-1" ends in the overflow below.
    if (base == 10 && !piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty()) {
        throw FormatException("Input string was not in a correct format.");
    }
    unsigned value = 0;
    for (char c : piece) {
        int digit = DigitValue(c, base);
        if (digit < 0) {
            throw FormatException("Could not find any recognizable digits.");
        }
        // Capping at 256 keeps long input from wrapping and still marks it as too large: "999"
        // goes 9, 99, 256. The loop runs on, so a bad character further along is reported as a
        // format error instead of an overflow.
        value = std::min(256u, value * static_cast<unsigned>(base) + static_cast<unsigned>(digit));
    }
    if (value > 255 || (negative && value != 0)) {
        throw OverflowException("Value was either too large or too small for an unsigned byte.");
    }
    return static_cast<uint8_t>(value);
}

BytesUtil::Bytes Parse(std::string_view desc, int base) {
    BytesUtil::Bytes bytes;
    std::size_t start = 0;
    while (true) {
        std::size_t space = desc.find(' ', start);
        // For the last piece `space` is npos, and substr cuts the oversized count to what remains.
        // Empty text, a doubled space or a trailing space yields an empty piece, which ParseByte
        // refuses.
        bytes.push_back(ParseByte(desc.substr(start, space - start), base));
        if (space == std::string_view::npos) {
            return bytes;
        }
        start = space + 1;
    }
}

}  // namespace

BytesUtil::Bytes BytesUtil::Combine(std::span<const uint8_t> bytes1,
                                    std::span<const uint8_t> bytes2) {
    Bytes out;
    out.reserve(bytes1.size() + bytes2.size());
    out.insert(out.end(), bytes1.begin(), bytes1.end());
    out.insert(out.end(), bytes2.begin(), bytes2.end());
    return out;
}

BytesUtil::Bytes BytesUtil::Combine(std::span<const uint8_t> first, std::span<const uint8_t> second,
                                    int secondLength) {
    if (secondLength < 0 || static_cast<std::size_t>(secondLength) > second.size()) {
        throw ArgumentOutOfRangeException("secondLength");
    }
    return Combine(first, second.first(static_cast<std::size_t>(secondLength)));
}

BytesUtil::Bytes BytesUtil::String2Bytes(std::string_view text) {
    return TextEncode.GetBytes(text);
}

std::string BytesUtil::Bytes2String(std::span<const uint8_t> bytes) {
    return TextEncode.GetString(bytes);
}

std::string BytesUtil::GetHexDesc(std::span<const uint8_t> bytes) {
    return Describe(bytes, "X2");
}

std::string BytesUtil::GetByteDesc(std::span<const uint8_t> bytes) {
    return Describe(bytes, "");
}

BytesUtil::Bytes BytesUtil::GetBytesByHexDesc(std::string_view desc) {
    return Parse(desc, 16);
}

BytesUtil::Bytes BytesUtil::GetBytesByByteDesc(std::string_view desc) {
    return Parse(desc, 10);
}

}  // namespace QuorelCore
