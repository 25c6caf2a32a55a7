/*
 * Drives the banner controller through the message buses and checks its effects in the recorded
 * host calls and in two counters. Screen events go over the app bus and lead to banner calls or,
 * for the lobby, to the rate-us or interstitial rule. Day and game starts go over the control bus.
 * The controller keeps state between events, so the order of openings within a test matters.
 */
#include "native/services/MMAdCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "native/AdvertFixture.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "presentation/BaseUI.h"

namespace {

using Host::AndroidHost;
using ProjectApp::MMAdCtrl;
using ProjectApp::PreferencesField;

// The banner controller started with the facade; screens are announced as the screen manager
// announces them, by the screen object.
class MMAdCtrlTest : public BrixelTest::AdvertFixture {
  protected:
    // Listeners on the UI bus stand in for the two screens and count how often each is asked for.
    // The recorded calls are cleared last, so that nothing sent during start-up shows up in a
    // test's banner calls.
    MMAdCtrlTest() {
        banner.ctrlName = "MMAdCtrl";
        banner.Init();
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            ProjectApp::UICtrlMsg::C_OpenRateUsUI,
            QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                [this](const QuorelCore::Payload&) { ++rateUsOpened; }));
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            ProjectApp::UICtrlMsg::InterstitialUI_Open,
            QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                [this](const QuorelCore::Payload&) { ++preRolls; }));
        AndroidHost::ClearCalls();
    }

    // The screen lives on the stack and the payload holds only its address, so it is valid just
    // for the length of the Dispatch call. A listener must not keep the pointer.
    static void Announce(uint32_t id, const std::string& name) {
        QuorelCore::BaseUI screen;
        screen.uiName = name;
        QuorelCore::AppDispatcher::Instance()->Dispatch(id, QuorelCore::Payload(&screen));
    }
    static void Open(const std::string& name) {
        Announce(QuorelCore::AppMsg::UIEvent_UIOpen, name);
    }
    static void Close(const std::string& name) {
        Announce(QuorelCore::AppMsg::UIEvent_UIClose, name);
    }
    // The banner calls so far, "show" or "hide", oldest first.
    static std::vector<std::string> BannerCalls() {
        // Other host calls are skipped, so a test can compare the exact banner sequence whatever
        // else was sent in between.
        std::vector<std::string> calls;
        for (const Host::HostCall& call : AndroidHost::Calls()) {
            if (call.method == "vanto_showBannerAdView") {
                calls.push_back("show");
            } else if (call.method == "vanto_hideBannerAdView") {
                calls.push_back("hide");
            }
        }
        return calls;
    }

    ~MMAdCtrlTest() override { banner.Dispose(); }

    MMAdCtrl banner;
    int rateUsOpened = 0;
    int preRolls = 0;
};

TEST_F(MMAdCtrlTest, ThreeLobbyOpeningsOfADayBringNothingThenRateUsThenTheInterstitial) {
    Open("MainUI");
    // Asking for the banner is a hide followed by a show, so a banner already on screen is
    // replaced.
    EXPECT_EQ((std::vector<std::string>{"hide", "show"}), BannerCalls());
    EXPECT_EQ(0, rateUsOpened);
    EXPECT_EQ(0, preRolls);
    // The first opening is the arrival in the lobby, not a return to it, so the day flag stays
    // false. The second opening is the day's first return: it sets the flag and asks for a rating.
    // From the third on, the flag sends the player to the interstitial.
    EXPECT_FALSE(PrefsMgr().todayHasBackToMainUI());
    EXPECT_EQ(0, ProjectApp::ChannelMgr::countCur);

    Open("MainUI");
    EXPECT_EQ(1, rateUsOpened);
    EXPECT_TRUE(PrefsMgr().todayHasBackToMainUI());
    EXPECT_EQ(0, ProjectApp::ChannelMgr::countCur);
    EXPECT_EQ(0, preRolls);

    Open("MainUI");
    EXPECT_EQ(1, rateUsOpened);
    // The game-back interstitial passed its gates: the countdown before it was asked for.
    EXPECT_EQ(1, ProjectApp::ChannelMgr::countCur);
    EXPECT_EQ(1, preRolls);
    EXPECT_TRUE(Log().Has("ShowMMGameBackInterstitialAd"));
}

TEST_F(MMAdCtrlTest, ARatedPlayerGetsTheInterstitialOnEveryReturnAndANewDayRestartsTheRule) {
    PrefsMgr().Set(PreferencesField::hasRateUs, true);
    Open("MainUI");
    Open("MainUI");
    Open("MainUI");
    EXPECT_EQ(0, rateUsOpened);
    // Three openings make two returns, since the first is the arrival. With hasRateUs set, the
    // first return goes straight to the interstitial as well, which gives 2 and not 1.
    EXPECT_EQ(2, ProjectApp::ChannelMgr::countCur);
    EXPECT_EQ(2, preRolls);

    PrefsMgr().Set(PreferencesField::hasRateUs, false);
    PrefsMgr().Set(PreferencesField::todayHasBackToMainUI, true);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::MM_NewDayStart,
                                                     QuorelCore::Payload());
    EXPECT_FALSE(PrefsMgr().todayHasBackToMainUI());
    // One opening is enough to bring up rate-us here. The new day clears the stored flag but not
    // the controller's memory of the first arrival, so this already counts as a return.
    Open("MainUI");
    EXPECT_EQ(1, rateUsOpened);
}

TEST_F(MMAdCtrlTest, ListedScreensAskTheBannerAgainAndHideItOnCloseOthersDoNothing) {
    struct Step {
        bool open;
        const char* name;
        std::vector<std::string> calls;
    };
    // The steps share one controller and run in this order. Screens fall into groups: some ask for
    // the banner on opening, some only hide it, and the rest are ignored. Names are compared with
    // case, so "helpui" matches nothing, and closing a screen that only hides the banner sends no
    // call.
    const std::vector<Step> steps = {
        {true, "HelpUI", {"hide", "show"}},
        {false, "HelpUI", {"hide"}},
        {true, "RedeemUI", {"hide"}},
        {true, "ChristmasActivityUI", {"hide"}},
        {true, "helpui", {}},
        {true, "ShopUI", {}},
        {false, "RedeemUI", {}},
        {true, "DailyTaskUI", {"hide", "show"}},
    };
    for (const Step& step : steps) {
        // Cleared before each step, so that the expected list holds that step's calls alone.
        AndroidHost::ClearCalls();
        step.open ? Open(step.name) : Close(step.name);
        EXPECT_EQ(step.calls, BannerCalls()) << (step.open ? "open " : "close ") << step.name;
    }
    EXPECT_TRUE(ProjectApp::ChannelMgr::isShowBanner);
}

TEST_F(MMAdCtrlTest, GameStartHandsTheIntervalOnlyWhenItIsZeroOrMore) {
    ProjectApp::CommonGlobal::Instance()->loginModel = loginModel;
    // Login data, configuration and client settings are separate shared objects, and each has to
    // exist before the interval can be set or read.
    loginModel->loginData = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
    loginModel->loginData->conf = std::make_shared<ProjectApp::Protocol::Conf>();
    loginModel->loginData->conf->client = std::make_shared<ProjectApp::Protocol::ConfClient>();
    std::vector<int32_t> handed;
    EXPECT_EQ(&banner, MMAdCtrl::Instance());
    for (int32_t interval : {-1, 0, 45}) {
        loginModel->loginData->conf->client->interstitial_time_interval = interval;
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_Start,
                                                         QuorelCore::Payload());
    }
    // Read once after all three game starts, so the list also shows the order. The interval of -1
    // leaves no entry, while 0 is passed on like any other value.
    for (const Host::HostCall& call : AndroidHost::CallsOf("vanto_setIntstitlAdInterval")) {
        handed.push_back(std::get<int32_t>(call.args[0]));
    }
    EXPECT_EQ((std::vector<int32_t>{0, 45}), handed);
    // Without a login reply nothing is handed.
    loginModel->loginData.reset();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_Start,
                                                     QuorelCore::Payload());
    // Still the two calls for 0 and 45, so the start without login data added none. CountOf takes
    // the method name without the prefix that CallsOf needs.
    EXPECT_EQ(2u, CountOf("setIntstitlAdInterval"));
}

}  // namespace
