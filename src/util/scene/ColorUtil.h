#pragma once

#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace QuorelCore {

// Colour texts: HTML colour texts through the engine's parser, and the
// "RRGGBBAA" hexadecimal form.
class ColorUtil {
  public:
    // Reads `htmlStr` with the engine's HTML colour parser into `color`. On
    // failure it logs "[ColorConst]Parse Html String Fairly: {0}" as an error,
    // `color` is the parser's failure value and the result is false.
    static bool HtmlParseColor(std::string_view htmlStr, Engine::Color& color);
    // 8 upper-case hexadecimal digits, red, green, blue and alpha, each
    // channel times 255 rounded half to even; no "#".
    static std::string ColorToHex(Engine::Color color);
    // Characters 0-1, 2-3, 4-5 and 6-7 as hexadecimal bytes over 255. A text
    // shorter than 8 characters throws ArgumentOutOfRangeException, a pair
    // that is not hexadecimal FormatException.
    static Engine::Color HexToColor(std::string_view hex);

  private:
    static float HexByte(std::string_view hex, std::size_t offset);
};

}  // namespace QuorelCore
