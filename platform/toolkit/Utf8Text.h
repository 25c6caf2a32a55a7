#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Toolkit {

// The text edge of the widgets: texts are UTF-8, but input limits count
// UTF-16 code units, as the screens count characters. Invalid bytes decode as
// U+FFFD one byte at a time, so no input reads past its end.
class Utf8Text {
  public:
    static constexpr char32_t Replacement = 0xFFFD;

    // Decodes the code point at `pos` and moves `pos` past it.
    static char32_t Next(std::string_view utf8, std::size_t& pos);
    static void Append(std::string& out, char32_t codePoint);
    // UTF-16 code units of one code point: 2 beyond the basic plane, else 1.
    static std::size_t Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }
    static std::size_t Utf16Length(std::string_view utf8);
    static std::size_t CodePointCount(std::string_view utf8);
    // The byte offset where the last code point starts (0 for an empty text).
    static std::size_t LastCodePointStart(std::string_view utf8);
};

}  // namespace Toolkit
