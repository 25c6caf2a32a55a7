/*
 * Converts colours between the engine's floating-point form and text. HTML text goes through the
 * engine's parser, with failures logged; the plain eight-digit form is written with MathUtil's
 * rounding and read back pair by pair through HexByte.
 */
#include "util/scene/ColorUtil.h"

#include <charconv>

#include "engine/render/ColorUtility.h"
#include "util/log/LogUtil.h"
#include "util/scene/MathUtil.h"
#include "util/text/NumberErrors.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

bool ColorUtil::HtmlParseColor(std::string_view htmlStr, Engine::Color& color) {
    if (Engine::ColorUtility::TryParseHtmlString(htmlStr, color)) {
        return true;
    }
    LogUtil::LogErrorFormat("[ColorConst]Parse Html String Fairly: {0}", htmlStr);
    return false;
}

// A channel of 0.5 gives 127.5, which rounds to the even 128 and is written as 80.
std::string ColorUtil::ColorToHex(Engine::Color color) {
    return TextFormat::Of("{0:X2}{1:X2}{2:X2}{3:X2}", MathUtil::RoundToInt(color.r * 255),
                          MathUtil::RoundToInt(color.g * 255), MathUtil::RoundToInt(color.b * 255),
                          MathUtil::RoundToInt(color.a * 255));
}

float ColorUtil::HexByte(std::string_view hex, std::size_t offset) {
    const std::string_view pair = hex.substr(offset, 2);
    unsigned value = 0;
    auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // The end check rejects half-read pairs: "1G" parses as 1 but stops early, so it throws.
    if (error != std::errc{} || end != pair.data() + pair.size()) {
        throw FormatException("Could not find any recognizable digits.");
    }
    return static_cast<float>(value) / 255;
}

Engine::Color ColorUtil::HexToColor(std::string_view hex) {
    // This check keeps the last offset, 6, inside the text; characters after the eighth are
    // ignored.
    if (hex.size() < 8) {
        throw ArgumentOutOfRangeException(
            "length", "Index and length must refer to a location within the string.");
    }
    return {HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), HexByte(hex, 6)};
}

}  // namespace QuorelCore
