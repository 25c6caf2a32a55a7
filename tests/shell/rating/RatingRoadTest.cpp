#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ShellScreenFixture.h"
#include "shell/rating/FullRateUI.h"
#include "shell/rating/FullRateUICtrl.h"
#include "shell/rating/RateUsUI.h"
#include "shell/rating/RateUsUICtrl.h"
#include "shell/ui/MM303_rateUs/com_fullRate.h"
#include "shell/ui/MM303_rateUs/com_rateUs.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"

namespace {

using ProjectApp::UICtrlMsg;

// The game in the lobby on the simulated host; the lobby's first opening of the run is behind.
class RatingRoadTest : public BrixelTest::ShellScreenFixture {
  protected:
    static ProjectApp::RateUsUICtrl* RateUs() {
        return Ctrl<ProjectApp::RateUsUICtrl>("RateUsUICtrl");
    }
    static ProjectApp::FullRateUICtrl* FullRate() {
        return Ctrl<ProjectApp::FullRateUICtrl>("FullRateUICtrl");
    }
    template <class C>
    static bool IsOpen(C* ctrl) {
        return ctrl->ui() != nullptr && !ctrl->ui()->isClose;
    }
    // Leaves the lobby and comes back to it, as play and its back button do.
    void ReturnToLobby() {
        ToScreens(UICtrlMsg::MM_MainUI_Close);
        RunFrames(30);
        ToScreens(UICtrlMsg::MM_MainUI_Open);
        RunFrames(2);
        auto* lobby = Ctrl<ProjectApp::MainUICtrl>("MainUICtrl");
        ASSERT_TRUE(lobby->ui() != nullptr && !lobby->ui()->isClose);
    }
};

TEST_F(RatingRoadTest, FourStarsOnTheDailyOfferRateOnTheStoreAndLaterReturnsAskForTheInterstitial) {
    ASSERT_FALSE(IsOpen(RateUs()));
    ReturnToLobby();
    ASSERT_TRUE(IsOpen(RateUs()));
    ASSERT_NE(RateUs()->ui()->ui, nullptr);

    Click(RateUs()->ui()->ui->list_star->GetChildAt(3));
    Click(RateUs()->ui()->ui->btn_ok);
    RunFrames(30);
    EXPECT_FALSE(IsOpen(RateUs()));
    ASSERT_TRUE(IsOpen(FullRate()));
    ASSERT_NE(FullRate()->ui()->ui, nullptr);

    Click(FullRate()->ui()->ui->btn_rateUs);
    EXPECT_EQ(HostCalls("vanto_openAppInGooglePlay").size(), 1u);
    EXPECT_TRUE(ProjectApp::PreferencesMgr::Instance()->hasRateUs());
    Click(FullRate()->ui()->ui->btn_close);
    RunFrames(30);
    EXPECT_FALSE(IsOpen(FullRate()));

    Log().Clear();
    ReturnToLobby();
    EXPECT_FALSE(IsOpen(RateUs()));
    // The ask; whether an interstitial shows is then up to the advert facade's own gates.
    EXPECT_TRUE(Log().Has("ShowMMGameBackInterstitialAd"));
}

}  // namespace
