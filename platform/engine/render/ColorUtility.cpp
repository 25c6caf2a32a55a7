/*
 * Turns HTML colour text into a Color by way of one packed 0xRRGGBBAA number. Text starting with
 * "#" goes through ParseHex and never falls back to the names; anything else is looked up in a
 * fixed table. Both routes end in FromRgba, and a failure on either gives opaque black.
 */
#include "engine/render/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The array size has to match the number of entries: a spare one would have an empty name, which
// empty text would then match.
constexpr std::array<NamedColor, 23> kNamed = {{
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},
    {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},      {"fuchsia", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},    {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"gray", 0x808080FF},     {"black", 0x000000FF},     {"orange", 0xFFA500FF},
    {"brown", 0xA52A2AFF},    {"maroon", 0x800000FF},    {"green", 0x008000FF},
    {"olive", 0x808000FF},    {"navy", 0x000080FF},      {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},     {"magenta", 0xFF00FFFF},
}};

std::optional<std::uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// Folds ASCII letters only, so the result does not depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The digits after "#" as 0xRRGGBBAA; short forms repeat each digit.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    // Checked before the loop so that at most 32 bits are shifted in and no digit is lost.
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    const bool shortForm = n <= 4;
    std::uint32_t value = 0;
    for (char c : digits) {
        std::optional<std::uint32_t> d = HexDigit(c);
        if (!d) {
            return std::nullopt;
        }
        // A short digit is doubled into a byte: "f80" grows as 0xFF, 0xFF88, 0xFF8800, and the
        // missing alpha then makes it 0xFF8800FF.
        value = shortForm ? (value << 8) | (*d << 4) | *d : (value << 4) | *d;
    }
    const bool hasAlpha = n == 4 || n == 8;
    return hasAlpha ? value : (value << 8) | 0xFFu;
}

Color FromRgba(std::uint32_t rgba) {
    auto channel = [rgba](int shift) {
        // Dividing by 255 maps 0xFF to exactly 1 and 0x80 to about 0.502.
        return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    std::optional<std::uint32_t> rgba;
    if (!htmlString.empty() && htmlString.front() == '#') {
        rgba = ParseHex(htmlString.substr(1));
    } else {
        for (const NamedColor& named : kNamed) {
            if (EqualsIgnoreCase(named.name, htmlString)) {
                rgba = named.rgba;
                break;
            }
        }
    }
    color = rgba ? FromRgba(*rgba) : Color::Black();
    return rgba.has_value();
}

}  // namespace Engine
