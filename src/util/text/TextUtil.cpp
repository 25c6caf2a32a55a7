#include "util/text/TextUtil.h"

namespace QuorelCore {

bool TextUtil::IsIllegalText(std::string_view text) {
    // Any byte outside ASCII belongs to a character that lower-cases to none
    // of the allowed ones.
    for (char c : text) {
        char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        bool allowed = (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'z');
        if (!allowed) {
            return true;
        }
    }
    return false;
}

}  // namespace QuorelCore
