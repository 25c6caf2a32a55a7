/*
 * Converts between UTF-8 and UTF-16 and repairs, measures and trims text, putting Replacement
 * where input is malformed. Next is the decoder behind FromUtf8, Length and the UTF-8 Trim: each
 * call reads one sequence and moves pos past it. ValidUtf8 instead copies whole valid runs found
 * by ValidPrefix and calls Next only to step over an invalid part. The two must agree on what is
 * valid, which they do by sharing SequenceLength, SecondByteFits and IsContinuation.
 */
#include "util/text/Utf16.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace QuorelCore {
namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The allowed range of the second byte after a lead byte (Unicode table 3-7);
// the bytes after it are plain continuation bytes.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    // After E0 and F0 the raised lower bound rejects overlong forms; after ED the lowered upper
    // bound rejects surrogates, and after F4 it rejects values above 0x10FFFF.
    switch (lead) {
        case 0xE0:
            return second >= 0xA0 && second <= 0xBF;
        case 0xED:
            return second >= 0x80 && second <= 0x9F;
        case 0xF0:
            return second >= 0x90 && second <= 0xBF;
        case 0xF4:
            return second >= 0x80 && second <= 0x8F;
        default:
            return IsContinuation(second);
    }
}

// Returns 0 for a byte that cannot start a sequence: continuation bytes, C0 and C1 (which could
// only begin overlong forms) and F5 to FF.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // The remaining 20 bits are split into two halves of ten. 0x1F600 becomes 0xF600, whose halves
    // 0x3D and 0x200 give D83D DE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

// Needs eight readable bytes at `at`. The copy allows any alignment, and since the mask tests the
// top bit of every byte, byte order does not matter.
bool AllAscii(const unsigned char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

// The length of the leading part of `bytes` that is valid UTF-8: it stops where Next
// would find an invalid sequence. ASCII is checked eight bytes at a time.
std::size_t ValidPrefix(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n && AllAscii(p + i)) {
            i += 8;
            continue;
        }
        const unsigned char lead = p[i];
        const int length = SequenceLength(lead);
        if (length == 1) {
            ++i;
            continue;
        }
        // The length test has to come before SecondByteFits, which reads p[i + 1] and would
        // otherwise run past the end on a truncated sequence.
        if (length == 0 || n - i < static_cast<std::size_t>(length) ||
            !SecondByteFits(lead, p[i + 1])) {
            return i;
        }
        for (int k = 2; k < length; ++k) {
            if (!IsContinuation(p[i + k])) {
                return i;
            }
        }
        i += static_cast<std::size_t>(length);
    }
    return n;
}

}  // namespace

// pos must be below utf8.size(), as the lead byte is read unchecked. Each call advances pos by at
// least one byte, which is what ends the callers' loops.
char32_t Utf16::Next(std::string_view utf8, std::size_t& pos, bool& valid) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    unsigned char lead = byte(pos);
    int length = SequenceLength(lead);
    valid = length > 0;
    if (length == 1) {
        ++pos;
        return lead;
    }
    if (length == 0) {
        ++pos;
        return Replacement;
    }
    // Keeps only the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4.
    char32_t c = lead & (0x7F >> length);
    std::size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        bool fits =
            i < utf8.size() && (k == 1 ? SecondByteFits(lead, byte(i)) : IsContinuation(byte(i)));
        if (!fits) {
            // pos stops at the byte that did not fit, so that byte is decoded afresh by the next
            // call. E2 82 41 gives one Replacement for E2 82, then "A".
            pos = i;
            valid = false;
            return Replacement;
        }
        c = (c << 6) | (byte(i) & 0x3F);
    }
    pos = i;
    return c;
}

void Utf16::AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form. ToUtf8 relies on this check for
    // unpaired surrogates.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = Replacement;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::u16string Utf16::FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Valid UTF-8 never needs more UTF-16 units than it has bytes, so this reservation is enough
    // for it.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        AppendUtf16(out, Next(utf8, pos));
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char16_t u = utf16[i];
        if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            AppendUtf8(out, c);
            ++i;
        } else {
            // A surrogate without its partner, including a high one at the very end, also lands
            // here and is replaced by AppendUtf8.
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::string Utf16::ValidUtf8(std::string_view bytes) {
    std::size_t pos = ValidPrefix(bytes);
    if (pos == bytes.size()) {
        return std::string(bytes);
    }
    // Runs of valid text copied whole, each invalid subpart replaced.
    std::string out;
    out.reserve(bytes.size() + 2);
    out.append(bytes.substr(0, pos));
    // At the top of each pass pos stands on an invalid sequence, because ValidPrefix stopped
    // there, so the result of Next can be ignored. Adjacent invalid parts give an empty run
    // between them and one Replacement each.
    while (pos < bytes.size()) {
        bool valid = false;
        Next(bytes, pos, valid);
        AppendUtf8(out, Replacement);
        const std::size_t run = ValidPrefix(bytes.substr(pos));
        out.append(bytes.substr(pos, run));
        pos += run;
    }
    return out;
}

std::string Utf16::ValidUtf8(std::span<const unsigned char> bytes) {
    return ValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::size_t Utf16::Length(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Code points from 0x10000 up take a surrogate pair, matching what AppendUtf16 writes.
        units += Next(utf8, pos) >= 0x10000 ? 2 : 1;
    }
    return units;
}

bool Utf16::IsWhiteSpace(char32_t c) {
    if (c <= 0x20) {
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    }
    if (c < 0x85) {
        return false;
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes forward through the whole text, noting where the first non-space character starts and
// where the last one ends: " a b " gives 1 and 4. With no such character, begin stays at the size
// and end at 0, which yields an empty view. The result points into the input, so it is valid only
// as long as that text.
std::string_view Utf16::Trim(std::string_view utf8) {
    std::size_t begin = utf8.size();
    std::size_t end = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t start = pos;
        if (!IsWhiteSpace(Next(utf8, pos))) {
            begin = std::min(begin, start);
            end = pos;
        }
    }
    return begin < end ? utf8.substr(begin, end - begin) : std::string_view();
}

// Can test single units from both ends, because every white space character in IsWhiteSpace lies
// below 0x10000 and no surrogate half matches one.
std::u16string_view Utf16::Trim(std::u16string_view utf16) {
    std::size_t begin = 0;
    std::size_t end = utf16.size();
    while (begin < end && IsWhiteSpace(utf16[begin])) {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(utf16[end - 1])) {
        --end;
    }
    return utf16.substr(begin, end - begin);
}

}  // namespace QuorelCore
