#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/TimerMgr.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "engine/time/DeviceClock.h"
#include "host/AndroidHost.h"
#include "money/model/MMCtrl.h"
#include "native/AndroidChannel.h"
#include "native/Channel.h"
#include "presentation/screens/UIInfo.h"

namespace {

using Host::AndroidHost;
using ProjectApp::CtrlMsg;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

// The money controller's game start over the simulated host, on a fixed wall clock at noon.
class MMCtrlGameStartTest : public BrixelTest::EngineSingletonFixture {
  protected:
    MMCtrlGameStartTest() {
        Engine::DeviceClock::SetFixed(1'700'049'600'000'000);  // 2023-11-15 12:00:00 UTC
        AndroidHost::Reset();
        QuorelCore::AppFacade_Frame::SDKApiPrefix = "vanto";
        QuorelCore::AppFacade_Frame::PackageName = "com.tilegame.brixel";
        QuorelCore::AppFacade_Frame::IsUsePellixAndroid = true;
        QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
        QuorelCore::TimerMgr::Instance()->Init();
        PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        ctrl.Init();
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::MM_NewDayStart, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                                         [this](const QuorelCore::Payload&) { ++newDays; }));
        AndroidHost::ClearCalls();
    }
    ~MMCtrlGameStartTest() override {
        ctrl.Dispose();
        QuorelCore::Channel::Dispose();
        QuorelCore::AppFacade_Frame::SDKApiPrefix.clear();
        QuorelCore::AppFacade_Frame::PackageName.clear();
        QuorelCore::AppFacade_Frame::IsUsePellixAndroid = false;
        Engine::DeviceClock::UseReal();
    }

    void StartWithQuitAt(int64_t quitTimestamp) {
        PreferencesMgr::Instance()->Set(PreferencesField::lastQuitTimeStamp, quitTimestamp);
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    }
    static std::vector<std::string> FirstArgs(std::string_view method) {
        std::vector<std::string> texts;
        for (const Host::HostCall& call : AndroidHost::CallsOf(method)) {
            texts.push_back(std::get<std::string>(call.args[0]));
        }
        return texts;
    }

    ProjectApp::MMCtrl ctrl;
    int newDays = 0;
};

TEST_F(MMCtrlGameStartTest, OnlyAQuitOnAnotherDayAnnouncesANewDayAndEveryStartPreloads) {
    const int64_t now = QuorelCore::DateTimeMgr::GetCurrTimestamp();
    struct Case {
        int64_t quit;
        int expectedNewDays;
    };
    const std::vector<Case> cases = {
        {0, 0},                 // never quit
        {now - 3600, 0},        // earlier the same day
        {now - 13 * 3600, 1},   // yesterday evening
        {now - 40 * 86400, 1},  // weeks ago
    };
    for (const Case& c : cases) {
        newDays = 0;
        AndroidHost::ClearCalls();
        StartWithQuitAt(c.quit);
        EXPECT_EQ(c.expectedNewDays, newDays) << "quit at " << c.quit;
        EXPECT_EQ(std::vector<std::string>{"INDEX_REWARD"}, FirstArgs("vanto_preLoadVideoAd"));
        EXPECT_EQ(std::vector<std::string>{"interstitial_game_back"},
                  FirstArgs("vanto_preLoadInterstitialAd"));
    }
}

TEST_F(MMCtrlGameStartTest, ANewDayResetsTheDaysPlayRewardsAndEveryStartStampsTheQuitTime) {
    PreferencesMgr& prefs = *PreferencesMgr::Instance();
    const int64_t now = QuorelCore::DateTimeMgr::GetCurrTimestamp();
    struct Case {
        int64_t quit;
        int32_t credit;
        bool reset;
        bool configFlag;
    };
    const std::vector<Case> cases = {
        {now - 3600, 100, false, false},       // the same day: nothing is reset
        {now - 13 * 3600, 19999, true, true},  // below 20000 coins: the first variant
        {now - 13 * 3600, 20000, true, false},
        {0, 100, false, false},  // never quit
    };
    for (const Case& c : cases) {
        prefs.credit = c.credit;
        prefs.Set(PreferencesField::configFlag, false);
        prefs.Set(PreferencesField::goldBlockReward, 40);
        *prefs.Get(PreferencesField::fetchedPassRewardLevel) = {3, 5};
        QuorelCore::UIInfoConst::DefaultUIMaskColor = QuorelCore::UIInfoConst::BuiltInUIMaskColor;
        StartWithQuitAt(c.quit);
        EXPECT_EQ(prefs.configFlag(), c.configFlag) << c.quit;
        EXPECT_EQ(prefs.goldBlockReward(), c.reset ? 0 : 40) << c.quit;
        EXPECT_EQ(prefs.Get(PreferencesField::fetchedPassRewardLevel)->empty(), c.reset) << c.quit;
        EXPECT_EQ(prefs.lastQuitTimeStamp(),
                  QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp());
        EXPECT_FLOAT_EQ(QuorelCore::UIInfoConst::DefaultUIMaskColor.a, 0.92f);
    }
}

TEST_F(MMCtrlGameStartTest, VideoCountersMoveOnlyWhereTheirStateAsks) {
    PreferencesMgr& prefs = *PreferencesMgr::Instance();
    ProjectApp::MMCtrl::AddNewVarietyVideo();
    EXPECT_EQ(0, prefs.videoVariety());
    prefs.Set(PreferencesField::isGetPaypal, true);
    ProjectApp::MMCtrl::AddNewVarietyVideo();
    EXPECT_EQ(1, prefs.videoVariety());

    for (int32_t state : {-1, 0, 1, 2, 3}) {
        ProjectApp::Data::PaypalRedeemData order;
        order.finishTask = state;
        prefs.Get(PreferencesField::paypalRedeemDataList)->push_back(order);
    }
    ProjectApp::MMCtrl::AddVideoCount();
    ProjectApp::MMCtrl::AddVideoCount();
    const auto& orders = *prefs.Get(PreferencesField::paypalRedeemDataList);
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (const auto& order : orders) {
        counts.emplace_back(order.processing_videoCount, order.pending_videoCount);
    }
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {2, 0}, {0, 2}, {0, 0}, {0, 0}}),
              counts);
}

}  // namespace
