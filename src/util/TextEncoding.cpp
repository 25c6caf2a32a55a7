#include "util/TextEncoding.h"

#include <array>

namespace QuorelCore {
namespace {

constexpr std::array<uint8_t, 3> kByteOrderMark = {0xEF, 0xBB, 0xBF};
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// What a lead byte asks of the bytes after it: how many follow, and the range
// of the first of them (the rest are always 80..BF).
struct LeadRule {
    int following = -1;  // -1: not a lead byte
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
};

LeadRule RuleOf(uint8_t lead) {
    if (lead < 0x80) {
        return {0};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {1};
    }
    if (lead == 0xE0) {
        return {2, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {2, 0x80, 0x9F};  // no surrogates
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {2};
    }
    if (lead == 0xF0) {
        return {3, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {3};
    }
    if (lead == 0xF4) {
        return {3, 0x80, 0x8F};  // nothing above U+10FFFF
    }
    return {};
}

// Bytes of the sequence starting at `at` that belong together: the whole
// sequence when it is well formed (`valid`), else its maximal ill-formed
// subpart, which is replaced by one U+FFFD.
size_t SequenceLength(std::span<const uint8_t> bytes, size_t at, bool& valid) {
    const LeadRule rule = RuleOf(bytes[at]);
    valid = false;
    if (rule.following < 0) {
        return 1;
    }
    size_t length = 1;
    for (int k = 1; k <= rule.following; ++k, ++length) {
        if (at + length >= bytes.size()) {
            return length;
        }
        const uint8_t b = bytes[at + length];
        const uint8_t low = k == 1 ? rule.low : 0x80;
        const uint8_t high = k == 1 ? rule.high : 0xBF;
        if (b < low || b > high) {
            return length;
        }
    }
    valid = true;
    return length;
}

}  // namespace

std::span<const uint8_t> TextEncoding::Preamble() const {
    if (emitsByteOrderMark_) {
        return kByteOrderMark;
    }
    return {};
}

std::vector<uint8_t> TextEncoding::GetBytes(std::string_view text) const {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string TextEncoding::GetString(std::span<const uint8_t> bytes) const {
    std::string text;
    text.reserve(bytes.size());
    size_t at = 0;
    while (at < bytes.size()) {
        bool valid = false;
        const size_t length = SequenceLength(bytes, at, valid);
        if (valid) {
            text.append(reinterpret_cast<const char*>(bytes.data() + at), length);
        } else {
            text.append(kReplacement);
        }
        at += length;
    }
    return text;
}

}  // namespace QuorelCore
