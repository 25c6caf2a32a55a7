// User status values and event counts: straight to the attribution SDK in SDK mode, batched to
// the game server in server mode, kept in the device store while they cannot go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/player/PlayerFixture.h"
#include "native/BaseCoreSDK.h"
#include "native/CoreSDK.h"
#include "net/UserSessionCtrl.h"

namespace {

using ProjectApp::UserSessionCtrl;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

// Both kinds of call go into one list as text, so a single comparison checks names, values and the
// order across kinds.
struct RecordingSDK : QuorelCore::BaseCoreSDK {
    std::vector<std::string> calls;
    void logUserEvent(std::string_view e, int32_t times) override {
        calls.push_back("event " + std::string(e) + " " + std::to_string(times));
    }
    void logUserStatus(std::string_view name, std::string_view value) override {
        calls.push_back("status " + std::string(name) + " " + std::string(value));
    }
};

class UserSessionCtrlTest : public BrixelTest::PlayerFixture {
  protected:
    UserSessionCtrlTest() {
        sdk = std::make_shared<RecordingSDK>();
        QuorelCore::CoreSDK::Init(sdk);
        // This time comes back as session_time in the event batch, which lets the server-mode test
        // expect an exact number.
        loginModel->launchAppTime = 1766800123;
        ctrl.Init();
    }
    ~UserSessionCtrlTest() override {
        ctrl.Dispose();
        // The flag is static and outlives the controller, so it is put back to true for the next
        // test, which expects to begin in SDK mode.
        UserSessionCtrl::IsUseSdk = true;
        QuorelCore::CoreSDK::Dispose();
    }

    // The mode is switched before the dispatch, so that the controller handles game start, where
    // kept batches are read, already in server mode.
    void StartServerMode() {
        UserSessionCtrl::IsUseSdk = false;
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_Start);
    }
    static void Pause() {
        QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Pause_True);
    }

    std::shared_ptr<RecordingSDK> sdk;
    UserSessionCtrl ctrl;
};

TEST_F(UserSessionCtrlTest, SdkModeHandsEachValueOnAtOnceAndKeepsNothing) {
    for (int i = 0; i < 3; ++i) {
        ctrl.StatisticEvent("PayPal_click");
    }
    ctrl.StatisticState("PayPal_turn_on", 1);
    EXPECT_EQ(sdk->calls,
              (std::vector<std::string>{"event PayPal_click 1", "event PayPal_click 1",
                                        "event PayPal_click 1", "status PayPal_turn_on 1"}));
    // Game start, several seconds of ticks and a pause while logged out are the moments when
    // server mode sends or stores. Passing through all of them shows that SDK mode left nothing
    // behind.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_Start);
    RunFor(5);
    SetLoggedIn(false);
    Pause();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeys::UserSessionCtrl_status));
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeys::UserSessionCtrl_events));
}

// Events add up and states overwrite: three Paypal_homepage calls become times 3, while
// PayPal_turn_on goes from "0" to "1". Entries keep the place of their first recording, so
// PayPal_turn_on still comes before sdkChannel, and a number is sent as text.
TEST_F(UserSessionCtrlTest, ServerModeSendsOneBatchPerKindWithCountsAndLatestValues) {
    StartServerMode();
    ctrl.StatisticEvent("Paypal_homepage");
    ctrl.StatisticEvent("PayPal_click");
    ctrl.StatisticEvent("Paypal_homepage");
    ctrl.StatisticEvent("Paypal_homepage");
    ctrl.StatisticState("PayPal_turn_on", "0");
    ctrl.StatisticState("sdkChannel", "store");
    ctrl.StatisticState("PayPal_turn_on", 1);
    // Slightly more than two seconds, enough to take in the first sending tick.
    RunFor(2.05);
    ASSERT_EQ(SentOf("C2S_user_event").size(), 1u);
    EXPECT_EQ(SentOf("C2S_user_event")[0]["data"],
              QuorelCore::SerializeUtil::Parse(
                  R"({"session_time":1766800123,"events":[{"e":"Paypal_homepage","times":3},)"
                  R"({"e":"PayPal_click","times":1}]})"));
    ASSERT_EQ(SentOf("C2S_user_status").size(), 1u);
    EXPECT_EQ(
        SentOf("C2S_user_status")[0]["data"],
        QuorelCore::SerializeUtil::Parse(R"({"status":[{"name":"PayPal_turn_on","value":"1"},)"
                                         R"({"name":"sdkChannel","value":"store"}]})"));
    EXPECT_TRUE(sdk->calls.empty());
    // Accepted batches are cleared: the next ticks send nothing.
    RunFor(4);
    EXPECT_EQ(SentOf("C2S_user_event").size(), 1u);
    EXPECT_EQ(SentOf("C2S_user_status").size(), 1u);
}

TEST_F(UserSessionCtrlTest, ARefusedBatchStaysAndGoesAtTheNextTick) {
    StartServerMode();
    ctrl.StatisticEvent("PayPal_impression");
    // Refuses one send only, so the batch fails at the first tick and is accepted at the second. A
    // count still at 1 shows that the retry does not add the event again.
    refuseNext = 1;
    RunFor(2.05);
    EXPECT_TRUE(SentOf("C2S_user_event").empty());
    RunFor(2);
    ASSERT_EQ(SentOf("C2S_user_event").size(), 1u);
    EXPECT_EQ(SentOf("C2S_user_event")[0]["data"]["events"][0]["times"], 1);
}

TEST_F(UserSessionCtrlTest, APauseWhileLoggedOutKeepsBothBatchesForTheNextGameStart) {
    StartServerMode();
    // Logging out after game start means the pause finds two filled batches and no way to send
    // them, so they go to the device store.
    SetLoggedIn(false);
    ctrl.StatisticEvent("PayPal_click");
    ctrl.StatisticEvent("PayPal_click");
    ctrl.StatisticState("PayPal_turn_on", 1);
    Pause();
    EXPECT_EQ(PrefsUtil::ReadString(PrefsKeys::UserSessionCtrl_events), R"({"PayPal_click":2})");
    EXPECT_EQ(PrefsUtil::ReadString(PrefsKeys::UserSessionCtrl_status),
              R"({"PayPal_turn_on":"1"})");

    // The next run: what was recorded before game start gives way to the kept batch.
    UserSessionCtrl next;
    next.Init();
    next.StatisticEvent("dropped");
    SetLoggedIn(true);
    // Called directly rather than dispatched, because ctrl is still alive and listening on the
    // same bus. No time is run afterwards: the kept batch leaves during this call, and "dropped"
    // is not among its events.
    next.OnGameStart({});
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeys::UserSessionCtrl_status));
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeys::UserSessionCtrl_events));
    ASSERT_EQ(SentOf("C2S_user_event").size(), 1u);
    EXPECT_EQ(SentOf("C2S_user_event")[0]["data"]["events"],
              QuorelCore::SerializeUtil::Parse(R"([{"e":"PayPal_click","times":2}])"));
    EXPECT_EQ(SentOf("C2S_user_status").size(), 1u);
    next.Dispose();
}

TEST_F(UserSessionCtrlTest, APauseWhileLoggedInWithBothSendsAcceptedKeepsNothing) {
    StartServerMode();
    ctrl.StatisticEvent("PayPal_click");
    ctrl.StatisticState("PayPal_turn_on", 1);
    // No tick has run yet, so the pause itself sends both batches. Since both are accepted,
    // neither key is written.
    Pause();
    EXPECT_EQ(SentOf("C2S_user_event").size(), 1u);
    EXPECT_EQ(SentOf("C2S_user_status").size(), 1u);
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeys::UserSessionCtrl_status));
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeys::UserSessionCtrl_events));
}

TEST_F(UserSessionCtrlTest, AKeptBatchThatDoesNotReadIsDroppedWithAWarning) {
    // The count must be a number, so "many" cannot be read. The text has to be stored before
    // StartServerMode, as game start is when it is read, and its key is removed even on failure,
    // so the next start does not meet it again.
    PrefsUtil::WriteString(PrefsKeys::UserSessionCtrl_events, R"({"PayPal_click":"many"})");
    StartServerMode();
    EXPECT_FALSE(PrefsUtil::HasKey(PrefsKeys::UserSessionCtrl_events));
    EXPECT_TRUE(Log().HasContaining("[UserSessionCtrl]Kept events dropped"));
    EXPECT_TRUE(SentOf("C2S_user_event").empty());
}

}  // namespace
