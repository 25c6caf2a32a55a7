#include "money/tools/MmFontTools.h"

#include <utility>

#include "canvas/RichText.h"

namespace Mm::Scripts {

void MmFontTools::InitMmFont(Engine::FontPtr font) {
    if (font != nullptr) {
        MmTMPFont = std::move(font);
    }
}

void MmFontTools::SetMmFont(Canvas::RichText& text) {
    if (MmTMPFont != nullptr) {
        text.font = MmTMPFont;
    }
}

}  // namespace Mm::Scripts
