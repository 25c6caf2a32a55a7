#pragma once

#include <string>
#include <string_view>

namespace Canvas {
class RichText;
class Text;
}  // namespace Canvas

namespace Mm::Scripts {

// The template pages' own texts: shown as their keys, which are the English texts.
struct MmLanguageTools {
    static std::string Get(std::string_view key) { return std::string(key); }
    // Sets the key and the money font; returns the text.
    static Canvas::RichText& Translate(Canvas::RichText& text, std::string_view key);
    static Canvas::RichText& SetText(Canvas::RichText& text, std::string_view key) {
        return Translate(text, key);
    }
    static void Translate(Canvas::Text& text, std::string_view key);
};

}  // namespace Mm::Scripts
