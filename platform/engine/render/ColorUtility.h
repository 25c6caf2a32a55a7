#pragma once

#include <string_view>

#include "engine/render/Color.h"

namespace Engine {

// The engine's reading of HTML colour texts.
class ColorUtility {
  public:
    // Accepts "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (hexadecimal digits
    // of either case; a missing alpha is opaque) and the colour names red,
    // cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white,
    // silver, grey, gray, black, orange, brown, maroon, green, olive, navy,
    // teal, aqua and magenta (any case, no "#"). On failure `color` becomes
    // opaque black and the result is false.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
};

}  // namespace Engine
