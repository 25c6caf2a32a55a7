/*
 * Checks how time away from the game is measured with a stamp in the preferences. A pause or a
 * quit writes the server time, and a resume or the game start subtracts it from the current server
 * time, announces the difference and leaves the stamp at 0. The server clock is set by hand
 * between the steps, so spans are exact and need no waiting.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "net/session/SessionFixture.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

constexpr int64_t T = 1'766'900'000;

// The game up with a preferences document of its own; every time-away announcement is recorded.
class OfflineTimeCtrlTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Start();
        PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::OfflineTime_Inform, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                                             [this](const QuorelCore::Payload& payload) {
                                                 // The span has to arrive as int64_t; a payload
                                                 // holding a plain int would make the cast throw.
                                                 heard.push_back(std::any_cast<int64_t>(payload));
                                             }));
    }

    static void ServerNow(int64_t now) {
        QuorelCore::DateTimeMgr::Instance()->SetServerCurrTimestamp(now);
    }
    // Zero stands for no stamp, which is why the tests look for it after an announcement.
    static int64_t Stamp() { return PreferencesMgr::Instance()->offline_timestamp(); }
    static void Pause() {
        QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Pause_True);
    }
    // Unlike Pause, the resume goes through the main-thread dispatcher, so frames are run before
    // anything is checked.
    void Resume() {
        QuorelCore::MainThreadDispatcher::Instance()->Dispatch(
            QuorelCore::MainThreadMsg::App_Pause_False);
        RunFrames(2);
    }

    std::vector<int64_t> heard;
};

// T + 125 less the stamp T gives 125. The second resume finds the stamp already cleared and adds
// no second entry.
TEST_F(OfflineTimeCtrlTest, APauseAndResumeAnnounceTheServerSecondsAwayOnce) {
    ServerNow(T);
    Pause();
    EXPECT_EQ(Stamp(), T);

    ServerNow(T + 125);
    Resume();
    Resume();

    EXPECT_EQ(heard, std::vector<int64_t>{125});
    EXPECT_EQ(Stamp(), 0);
}

// The later stamp counts: T + 100 less T + 40 is 60, where the first pause would have given 100.
TEST_F(OfflineTimeCtrlTest, ASecondPauseOverwritesTheStampAndQuitStampsToo) {
    ServerNow(T);
    Pause();
    ServerNow(T + 40);
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Quit);
    EXPECT_EQ(Stamp(), T + 40);

    // The next start's game start announces the time since the quit.
    ServerNow(T + 100);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_StartLater);
    EXPECT_EQ(heard, std::vector<int64_t>{60});
}

TEST_F(OfflineTimeCtrlTest, WithoutAStampNothingIsAnnounced) {
    ServerNow(T);
    Resume();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_StartLater);
    EXPECT_TRUE(heard.empty());
}

// The difference is T - (T + 50) = -50. It is still announced, as 0, and the stamp is cleared too,
// so the bad value cannot come up again at the next resume.
TEST_F(OfflineTimeCtrlTest, AStampLaterThanTheServerClockIsAnnouncedAsZero) {
    PreferencesMgr::Instance()->Set(PreferencesField::offline_timestamp, T + 50);
    ServerNow(T);
    Resume();

    EXPECT_EQ(heard, std::vector<int64_t>{0});
    EXPECT_EQ(Stamp(), 0);
    EXPECT_TRUE(Log().HasContaining("[OfflineTimeCtrl]Offline span -50s is negative"));
}

// Before the login brings the document there is nothing to stamp.
class OfflineTimeWithoutPreferences : public BrixelTest::SessionFixture {};

// No document is set here, so the pause and the resume must both cope with null preferences,
// without creating a document or logging a line.
TEST_F(OfflineTimeWithoutPreferences, APauseBeforeThePreferencesWritesNothing) {
    Start();
    ASSERT_EQ(PreferencesMgr::Instance()->GetPreferences(), nullptr);
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Pause_True);
    QuorelCore::MainThreadDispatcher::Instance()->Dispatch(
        QuorelCore::MainThreadMsg::App_Pause_False);
    RunFrames(2);
    EXPECT_EQ(PreferencesMgr::Instance()->GetPreferences(), nullptr);
    EXPECT_FALSE(Log().HasContaining("[OfflineTimeCtrl]"));
}

}  // namespace
