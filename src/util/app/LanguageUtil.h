#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// Language codes of the device against those the app supports.
class LanguageUtil {
  public:
    // The app's default language, whatever the list holds.
    static std::string GetCurrLanguage(const std::vector<std::string>& supportLanguages);

    // The supported code for a device language: "zh-CN" is looked up as
    // "zh_CN", then as "@zh_CN"; exact, case-sensitive matches. Absent (with
    // a log line) when neither is supported.
    static std::optional<std::string> GetLanguage(std::string_view language,
                                                  const std::vector<std::string>& supportLanguages);
};

}  // namespace QuorelCore
