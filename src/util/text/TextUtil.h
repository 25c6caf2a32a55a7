#pragma once

#include <string_view>

namespace QuorelCore {

class TextUtil {
  public:
    // True as soon as a character, lower-cased, is neither "0"-"9" nor "a"-"z".
    static bool IsIllegalText(std::string_view text);
};

}  // namespace QuorelCore
