#pragma once

#include "engine/render/Font.h"

namespace Canvas {
class RichText;
}  // namespace Canvas

namespace Mm::Scripts {

// The money module's own font for its rich texts, once one is given.
struct MmFontTools {
    static inline Engine::FontPtr MmTMPFont;

    // A null font keeps the one stored.
    static void InitMmFont(Engine::FontPtr font);
    static void SetMmFont(Canvas::RichText& text);
};

}  // namespace Mm::Scripts
