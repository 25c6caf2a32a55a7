/*
 * Decodes and encodes UTF-8. The counting and position methods all walk the text with Next, so
 * they agree on where code points start, even in malformed input.
 */
#include "toolkit/Utf8Text.h"

namespace Toolkit {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length and lead-byte payload of a sequence, 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead, char32_t& payload) {
    if (lead < 0x80) {
        payload = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        payload = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        payload = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        payload = lead & 0x07;
        return 4;
    }
    return 0;
}

// Rejects overlong forms by the least value each length may carry, then surrogates and values past
// U+10FFFF. E0 80 80 decodes to 0, below the 0x800 needed for three bytes.
bool InRange(char32_t cp, std::size_t length) {
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kMin[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

// `pos` must be below the size. It moves by at least one byte, so the loops built on it end.
char32_t Utf8Text::Next(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    char32_t cp = 0;
    const std::size_t length = SequenceLength(lead, cp);
    // A sequence cut off by the end fails here: E2 82 alone gives two replacements, one per byte.
    if (length == 0 || pos + length > utf8.size()) {
        ++pos;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(utf8[pos + i]);
        if (!IsContinuation(c)) {
            ++pos;
            return Replacement;
        }
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (!InRange(cp, length)) {
        ++pos;
        return Replacement;
    }
    pos += length;
    return cp;
}

void Utf8Text::Append(std::string& out, char32_t cp) {
    // Surrogates and out-of-range values have no valid UTF-8 form.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = Replacement;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // U+1F600 becomes F0 9F 98 80.
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t Utf8Text::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        units += Utf16Units(Next(utf8, pos));
    }
    return units;
}

std::size_t Utf8Text::CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        Next(utf8, pos);
    }
    return count;
}

// Scans from the front rather than back over continuation bytes, to match Next on malformed text:
// for E2 82 it returns 1.
std::size_t Utf8Text::LastCodePointStart(std::string_view utf8) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        last = pos;
        Next(utf8, pos);
    }
    return last;
}

}  // namespace Toolkit
