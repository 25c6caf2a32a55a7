/*
 * Checks the default language and the search for a language code in a supported list, together
 * with the single log line that reports the search result.
 */
#include "util/app/LanguageUtil.h"

#include <gtest/gtest.h>

#include "core/app/AppConst.h"
#include "support/LogCapture.h"

namespace {

using QuorelCore::LanguageUtil;

TEST(LanguageUtilTest, GetCurrLanguageIsTheDefaultLanguageWhateverTheList) {
    EXPECT_EQ(LanguageUtil::GetCurrLanguage({"en", "zh_CN"}),
              QuorelCore::AppConst::DefaultLanguage);
    EXPECT_EQ(LanguageUtil::GetCurrLanguage({}), QuorelCore::AppConst::DefaultLanguage);
}

TEST(LanguageUtilTest, GetLanguageMatchesTheUnderscoreFormThenTheAtForm) {
    struct Case {
        const char* language;
        std::vector<std::string> supported;
        std::optional<std::string> result;
        const char* line;
    };
    // Hyphens become underscores first, so "pt-BR-x" finds "pt_BR_x". The result is the listed
    // entry, with its "@" if it has one. Letter case counts: "zh-cn" misses "zh_CN", and the
    // failure line shows the converted form.
    const Case cases[] = {
        {"zh-CN", {"en", "zh_CN", "@zh_CN"}, "zh_CN", "[LanguageUtil]GetLanguage Success: zh_CN"},
        {"in", {"en", "@in"}, "@in", "[LanguageUtil]GetLanguage Success: @in"},
        {"pt-BR-x", {"pt_BR_x"}, "pt_BR_x", "[LanguageUtil]GetLanguage Success: pt_BR_x"},
        {"zh-cn", {"zh_CN", "@zh_CN"}, std::nullopt, "[LanguageUtil]GetLanguage Failed: zh_cn"},
        {"en", {}, std::nullopt, "[LanguageUtil]GetLanguage Failed: en"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the expected log to one line.
        BrixelTest::LogCapture log;
        EXPECT_EQ(LanguageUtil::GetLanguage(c.language, c.supported), c.result) << c.language;
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line}) << c.language;
    }
}

}  // namespace
