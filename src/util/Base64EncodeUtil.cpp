/*
 * Converts bytes to Base64 text and back. Encoding turns three bytes into four symbols and pads
 * the last group; decoding drops white space, checks length and padding, then rebuilds the bytes
 * from six-bit values. Bad input ends in a FormatException, so no partial result is returned.
 */
#include "util/Base64EncodeUtil.h"

#include "util/TextFormat.h"

namespace QuorelCore {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet. Returns -1 for any other character, '=' included, which is how misplaced
// padding gets rejected.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void Invalid() {
    throw FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
        "than two padding characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Base64EncodeUtil::Base64EncodeString(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 symbols.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) {
            out.push_back(kAlphabet[(v >> shift) & 0x3F]);
        }
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, placed as if zeros followed. The single byte 0x4D gives the
        // values 19 and 16, hence "TQ==".
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (rest == 2) {
            v |= uint32_t(bytes[i + 1]) << 8;
        }
        out.push_back(kAlphabet[(v >> 18) & 0x3F]);
        out.push_back(kAlphabet[(v >> 12) & 0x3F]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 0x3F] : '=');
        out.push_back('=');
    }
    return out;
}

std::vector<uint8_t> Base64EncodeUtil::Base64DecodeBytes(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) {
            symbols.push_back(c);
        }
    }
    // Counted after white space is dropped, so line breaks don't matter. Empty text passes and
    // decodes to no bytes.
    if (symbols.size() % 4 != 0) {
        Invalid();
    }
    std::size_t padding = 0;
    // At most two '=' are taken as padding; a third stays among the symbols and fails in SextetOf.
    while (padding < 2 && padding < symbols.size() &&
           symbols[symbols.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<uint8_t> out;
    out.reserve(symbols.size() / 4 * 3);
    uint32_t v = 0;
    int count = 0;
    for (std::size_t i = 0; i < symbols.size() - padding; ++i) {
        int sextet = SextetOf(symbols[i]);
        if (sextet < 0) {
            Invalid();
        }
        v = (v << 6) | static_cast<uint32_t>(sextet);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(v >> 16));
            out.push_back(static_cast<uint8_t>(v >> 8));
            out.push_back(static_cast<uint8_t>(v));
            v = 0;
            count = 0;
        }
    }
    // A remainder of 1 can't occur, as the length is a multiple of 4 and padding is at most 2. The
    // shifts drop the unused low bits: "TWE=" collects 18 bits, of which the top 16 are 0x4D and
    // 0x61.
    if (count == 2) {
        out.push_back(static_cast<uint8_t>(v >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<uint8_t>(v >> 10));
        out.push_back(static_cast<uint8_t>(v >> 2));
    }
    return out;
}

}  // namespace QuorelCore
