#pragma once

#include <string>
#include <string_view>

namespace Canvas {
class RichText;
class Text;
}  // namespace Canvas

namespace Mm::Scripts {

// Lookups in the chosen language, then English, then the key itself.
struct TranslatorTools {
    static std::string GetTranslate(std::string_view key);
    static Canvas::RichText& Translate(Canvas::RichText& text, std::string_view key);
    static Canvas::Text& Translate(Canvas::Text& text, std::string_view key);
};

}  // namespace Mm::Scripts
