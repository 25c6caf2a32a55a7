#include "util/app/LanguageUtil.h"

#include <algorithm>

#include "core/app/AppConst.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

std::string LanguageUtil::GetCurrLanguage(const std::vector<std::string>& /*supportLanguages*/) {
    return AppConst::DefaultLanguage;
}

std::optional<std::string> LanguageUtil::GetLanguage(
    std::string_view language, const std::vector<std::string>& supportLanguages) {
    std::string code(language);
    std::replace(code.begin(), code.end(), '-', '_');
    for (const std::string& candidate : {code, "@" + code}) {
        if (Contains(supportLanguages, candidate)) {
            LogUtil::LogFormat("[LanguageUtil]GetLanguage Success: {0}", candidate);
            return candidate;
        }
    }
    LogUtil::LogFormat("[LanguageUtil]GetLanguage Failed: {0}", code);
    return std::nullopt;
}

}  // namespace QuorelCore
