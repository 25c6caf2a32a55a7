#include "money/tools/RedeemTools.h"

#include <regex>

#include "money/config/CustomMultiConfig.h"
#include "util/log/LogUtil.h"

namespace Mm::Scripts {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string PathUnder(std::string_view prefix, std::string_view text, std::string_view what) {
    const std::string name = RedeemTools::ResourceName(text);
    if (name.empty()) {
        LogUtil::LogWarning("[RedeemTools] no " + std::string(what) + " picture for \"" +
                            std::string(text) + "\"");
        return {};
    }
    return std::string(prefix) + name;
}

}  // namespace

std::string RedeemTools::ResourceName(std::string_view text) {
    std::string name;
    for (char c : text) {
        const char lower = c == ' ' ? '_' : Lower(c);
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '_') {
            name += lower;
        }
    }
    return name;
}

std::string RedeemTools::getCardProviderIconPath(std::string_view provider) {
    return PathUnder(CustomMultiConfig::GIFT_CARD_URL, provider, "card provider");
}

std::string RedeemTools::GetCountryIconPathByCode(std::string_view code) {
    return PathUnder(CustomMultiConfig::NATIONAL_FLAG_URL, code, "country");
}

std::string RedeemTools::getLanguageDisplayName(std::string_view code) {
    std::string upper(code);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

bool RedeemTools::IsPlainName(std::string_view text) {
    constexpr std::size_t LongestName = 32;
    if (text.empty() || text.size() > LongestName) {
        return false;
    }
    for (char c : text) {
        const char lower = Lower(c);
        if (!((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '_')) {
            return false;
        }
    }
    return true;
}

bool RedeemTools::IsEmail(std::string_view text) {
    // No address is longer; a longer typed text is not worth the pattern's backtracking.
    constexpr std::size_t LongestAddress = 254;
    if (text.size() > LongestAddress) {
        return false;
    }
    static const std::regex Pattern(R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)",
                                    std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(text.begin(), text.end(), Pattern);
}

}  // namespace Mm::Scripts
