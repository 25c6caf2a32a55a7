#include "util/text/TextEncoding.h"

#include <array>

#include "util/text/Utf16.h"

namespace QuorelCore {
namespace {

constexpr std::array<uint8_t, 3> kByteOrderMark = {0xEF, 0xBB, 0xBF};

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
    return Utf16::ValidUtf8(bytes);
}

}  // namespace QuorelCore
