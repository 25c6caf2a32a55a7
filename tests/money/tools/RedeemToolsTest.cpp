/*
 * Checks how server names turn into picture paths, which email addresses are accepted, how
 * language codes are shown and how texts are formatted. The tools are called as static functions
 * with no setup, and a name that yields no path is also checked through the captured log.
 */
#include "money/tools/RedeemTools.h"

#include <gtest/gtest.h>

#include <string>

#include "money/tools/StringUtils.h"
#include "support/LogCapture.h"

namespace {

using Mm::Scripts::RedeemTools;

TEST(RedeemToolsTest, ServerNamesBecomePicturePathsUnderTheirFolder) {
    struct Case {
        const char* name;
        std::string provider;
        std::string country;
    };
    // Names are lowercased, spaces become underscores and other punctuation is dropped:
    // "Steam-Wallet 2" becomes steamwallet_2. Dots and slashes go as well, so "../../Secret" stays
    // under its folder as secret.
    const Case cases[] = {
        {"Google Play", "Image/Redeem/GiftProvider/bg_gift_google_play",
         "Image/Redeem/National/national_google_play"},
        {"ID", "Image/Redeem/GiftProvider/bg_gift_id", "Image/Redeem/National/national_id"},
        {"../../Secret", "Image/Redeem/GiftProvider/bg_gift_secret",
         "Image/Redeem/National/national_secret"},
        {"Steam-Wallet 2", "Image/Redeem/GiftProvider/bg_gift_steamwallet_2",
         "Image/Redeem/National/national_steamwallet_2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedeemTools::getCardProviderIconPath(c.name), c.provider) << c.name;
        EXPECT_EQ(RedeemTools::GetCountryIconPathByCode(c.name), c.country) << c.name;
    }
}

TEST(RedeemToolsTest, ANameThatKeepsNothingGivesNoPathAndALogLine) {
    BrixelTest::LogCapture log;
    // Nothing is left of these names once the unusable characters are dropped. The result is an
    // empty path, not a bare prefix such as "bg_gift_".
    for (const char* name : {"", "../", "印尼", "%$#"}) {
        EXPECT_EQ(RedeemTools::getCardProviderIconPath(name), "") << name;
        EXPECT_EQ(RedeemTools::GetCountryIconPathByCode(name), "") << name;
    }
    EXPECT_TRUE(log.HasContaining("[RedeemTools] no card provider picture for"));
    EXPECT_TRUE(log.HasContaining("[RedeemTools] no country picture for"));
}

TEST(RedeemToolsTest, EmailAddressesFollowTheUsualShape) {
    // The domain needs a dot, and the part before the @ may not end with one.
    const std::pair<const char*, bool> cases[] = {
        {"ana.maria+cash@mail.example.co.id", true},
        {"A_B@Example.COM", true},
        {"first-last@sub.domain.org", true},
        {"name@localhost", false},
        {"name.@mail.com", false},
        {"@mail.com", false},
        {"name@@mail.com", false},
        {"name mail@mail.com", false},
        {"", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(RedeemTools::IsEmail(text), valid) << text;
    }
    // The shape is fine, but 300 letters plus "@mail.com" make 309 characters, which is too long
    // to be accepted.
    EXPECT_FALSE(RedeemTools::IsEmail(std::string(300, 'a') + "@mail.com"));
}

TEST(RedeemToolsTest, ALanguageIsNamedByItsUpperCaseCode) {
    EXPECT_EQ(RedeemTools::getLanguageDisplayName("id_ID"), "ID_ID");
    EXPECT_EQ(RedeemTools::getLanguageDisplayName("en"), "EN");
}

TEST(StringUtilsTest, AnEmptyFormatGivesNoTextOtherwiseTheArgumentsGoIn) {
    using Mm::Scripts::StringUtils;
    // An empty format gives an empty text whatever the arguments are.
    EXPECT_EQ(StringUtils::GetString("", 5), "");
    EXPECT_EQ(StringUtils::GetString("", 5, 6), "");
    // The argument goes in whole as text, so "2/7" is not calculated.
    EXPECT_EQ(StringUtils::GetString("Active {0} days", "2/7"), "Active 2/7 days");
    EXPECT_EQ(StringUtils::GetString("{0}/{1}", 3, 10), "3/10");
}

}  // namespace
