#include "money/tools/MmLanguageTools.h"

#include "canvas/RichText.h"
#include "money/tools/MmFontTools.h"

namespace Mm::Scripts {

Canvas::RichText& MmLanguageTools::Translate(Canvas::RichText& text, std::string_view key) {
    text.text = std::string(key);
    MmFontTools::SetMmFont(text);
    return text;
}

void MmLanguageTools::Translate(Canvas::Text& text, std::string_view key) {
    text.text = std::string(key);
}

}  // namespace Mm::Scripts
