#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace QuorelCore {

// The edge between the system's UTF-8 texts and the UTF-16 code units the
// original platform counted, indexed and masked by. Invalid UTF-8 (stray
// continuation bytes, overlong forms, surrogates, truncated sequences) and
// lone surrogates become U+FFFD, one per maximal invalid subpart, so no input
// can make a conversion fail or read past its end.
class Utf16 {
  public:
    static constexpr char32_t Replacement = 0xFFFD;

    static std::u16string FromUtf8(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

    // The text made valid UTF-8: what FromUtf8 then ToUtf8 would give.
    static std::string ValidUtf8(std::span<const unsigned char> bytes);
    static std::string ValidUtf8(std::string_view bytes);

    // The number of UTF-16 code units FromUtf8 would give, without building them.
    static std::size_t Length(std::string_view utf8);

    // Decodes one code point at `pos` and moves `pos` past it; an invalid
    // sequence gives Replacement and moves past its maximal subpart (at least one byte).
    static char32_t Next(std::string_view utf8, std::size_t& pos) {
        bool valid = false;
        return Next(utf8, pos, valid);
    }
    // The same, telling a decoded U+FFFD from a replaced invalid sequence.
    static char32_t Next(std::string_view utf8, std::size_t& pos, bool& valid);
    static void AppendUtf8(std::string& out, char32_t codePoint);

    // White space as the platform's trimming knows it (Unicode White_Space).
    static bool IsWhiteSpace(char32_t c);
    static std::string_view Trim(std::string_view utf8);
    static std::u16string_view Trim(std::u16string_view utf16);
};

}  // namespace QuorelCore
