/*
 * Checks the texts that the custom settings build for a card's conditions, and the defaults that
 * the start of the money configuration puts in place. The task list joins the player's progress
 * with the targets of a card row, while the tips use the row alone. Progress comes from two
 * places, the login model and the preferences, so the constructor sets up both before a test asks
 * for a list.
 */
#include "money/config/CustomConfig.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/EngineSingletonFixture.h"
#include "core/module/ModuleMgr.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/PpCardVOModel.h"
#include "money/config/AdsConfig.h"
#include "money/config/MmConfig.h"
#include "money/model/MmGlobalCtrl.h"
#include "net/session/LoginModel.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

class CustomConfigTest : public BrixelTest::EngineSingletonFixture {
  protected:
    CustomConfigTest() {
        PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        auto loginModel = std::make_unique<ProjectApp::LoginModel>();
        loginModel->loginData = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
        // These login days are the progress half of "Active 3/3 days"; the row's activeDays is the
        // target half.
        loginModel->loginData->login_days = 3;
        QuorelCore::ModuleMgr::Instance()->AddModel("LoginModel", std::move(loginModel));
        // Init comes after the preferences and the login model are in place.
        global.Init();
        row.activeDays = 3;
        row.level = 20;
        row.propUseCount = 5;
    }
    ~CustomConfigTest() override { global.Dispose(); }

    ProjectApp::MmGlobalCtrl global;
    ProjectApp::Data::PpCardVO row;
    Mm::Scripts::CustomConfig config;
};

TEST_F(CustomConfigTest, TheTaskListShowsEachConditionsProgressAndWhetherItIsMet) {
    // The lists come in the order days, level, videos. Level 12 of 20 is unmet, while the third
    // entry takes its progress from propUseCount.
    PreferencesMgr::Instance()->Set(PreferencesField::level, 12);
    PreferencesMgr::Instance()->Set(PreferencesField::propUseCount, 7);
    const auto items = config.CustomTaskListData(row);
    EXPECT_EQ(items[0].Title, "Active 3/3 days");
    EXPECT_TRUE(items[0].IsComplete);
    EXPECT_EQ(items[1].Title, "Reach 12/20 levels");
    EXPECT_FALSE(items[1].IsComplete);
    // Progress is not capped at the target: 7 of 5 is shown as it is and counts as met.
    EXPECT_EQ(items[2].Title, "Watch 7/5 Videos");
    EXPECT_TRUE(items[2].IsComplete);
}

TEST_F(CustomConfigTest, TheTipsAreNumberedStepsWithTheirTargetsInRed) {
    const auto tips = config.CustomTipsListData(row);
    EXPECT_EQ(tips[0].Title, "Step 1");
    EXPECT_EQ(tips[2].Title, "Step 3");
    EXPECT_EQ(tips[0].Describe, "Active <color=#ff0000>3</color> days");
    EXPECT_EQ(tips[1].Describe, "Reach <color=#ff0000>20</color> levels");
    EXPECT_EQ(tips[2].Describe, "Watch <color=#ff0000>5</color> Videos");
    // The image names count from 1 and the array from 0, so index 1 holds the name ending in 2.
    EXPECT_EQ(config.CustomTipsImagePath()[1], "Image/pp_tips_img_round_2");
}

TEST_F(CustomConfigTest, InitConfigMakesTheSettingsAndCopiesThePlacements) {
    // The placement is spoiled first, so the check below proves that InitConfig writes it and does
    // not merely find the default there.
    Mm::Scripts::AdsConfig::InterstitialAd_GameBack = "changed";
    Mm::Scripts::MmConfig::InitConfig();
    ASSERT_NE(Mm::Scripts::MmConfig::customConfig, nullptr);
    EXPECT_TRUE(Mm::Scripts::MmConfig::customConfig->IsShowInterstitialAdInRedeemBack);
    EXPECT_EQ(Mm::Scripts::AdsConfig::InterstitialAd_GameBack, "interstitial_game_back");
    EXPECT_EQ(Mm::Scripts::AdsConfig::VideoAd_IndexReward, "INDEX_REWARD");
}

}  // namespace
