/*
 * Tests text field input by form alone, without looking anything up.
 */
#include "net/CheckMgr.h"

#include <regex>
#include <string>

namespace ProjectApp {

bool CheckMgr::CheckPhone(std::string_view text) {
    if (text.find('@') != std::string_view::npos) {
        return false;
    }
    // Empty or all-space text fails; a tab counts as content.
    return text.find_first_not_of(' ') != std::string_view::npos;
}

bool CheckMgr::IsEmail(std::string_view text) {
    static const std::regex pattern(R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)",
                                    std::regex::icase);
    return std::regex_match(text.begin(), text.end(), pattern);
}

}  // namespace ProjectApp
