/*
 * Checks when the controller tries to log in again after the channel is lost, and how long it
 * waits between tries. Attempts are started by a direct call, a socket error, a resume, the
 * network coming back or the check that runs from game start; they pass the guards, wait out a
 * delay and then ask for a connect. The tests set the flags of the network, login and application
 * singletons by hand and count connect lines in the log. Because those flags outlive a single
 * step, the order of reset, set-up and trigger matters in each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/app/App.h"
#include "core/app/AppGlobal.h"
#include "core/app/ProgressState.h"
#include "core/app/QCApplication.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "net/LoginCtrl.h"
#include "net/ReconnectCtrl.h"
#include "net/WSNetMgr.h"
#include "net/session/SessionFixture.h"

namespace {

using QuorelCore::AppMsg;
using QuorelCore::WSNetMgr;

// The game up on an address where nothing listens; the first connect of the start-up has failed
// and the channel is idle, so every connect the controller starts is the test's to see.
class ReconnectCtrlTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Start();
        // The start-up connect has to end first; while it is in flight it would refuse new
        // connects and blur the counts.
        ASSERT_TRUE(RunUntil([] { return !WSNetMgr::Instance()->isConnecting; }, 30));
        reconnect = Ctrl<ProjectApp::ReconnectCtrl>("ReconnectCtrl");
        ASSERT_NE(reconnect, nullptr);
        // Clears whatever the failed start-up connect left in the retry state, so every test
        // begins with no attempt scheduled.
        reconnect->ResumeAutoReConnectState();
    }
    // The tests write these singleton flags without a real socket behind them, so they are cleared
    // before the fixture is taken down.
    void TearDown() override {
        WSNetMgr::Instance()->isConnecting = false;
        WSNetMgr::Instance()->isConnected = false;
    }

    std::size_t Connects() { return CountHead("[LoginCtrl]ConnectLogin"); }
    static QuorelCore::QCApplication* Application() {
        return QuorelCore::App::currApplication.Get();
    }

    // Game times at which a connect was asked for, over `seconds` of frames of `step`.
    std::vector<double> ConnectTimes(double seconds, double step) {
        std::vector<double> times;
        std::size_t seen = Connects();
        for (double t = 0; t < seconds; t += step) {
            Run(step);
            if (Connects() != seen) {
                seen = Connects();
                times.push_back(Engine::Time::ScaledTime());
            }
        }
        return times;
    }

    ProjectApp::ReconnectCtrl* reconnect = nullptr;
};

TEST_F(ReconnectCtrlTest, RefusedConnectsAreRetriedWithADelayDoublingUpToAMinute) {
    // A connect in flight refuses every new one.
    WSNetMgr::Instance()->isConnecting = true;
    const double start = Engine::Time::ScaledTime();
    reconnect->AutoReConnectLogin();

    // The eight expected gaps add up to 1 + 2 + 4 + 8 + 16 + 32 + 60 + 60 = 183 s, so 250 s leaves
    // room for all of them.
    const std::vector<double> times = ConnectTimes(250, 0.05);

    ASSERT_GE(times.size(), 8u);
    std::vector<long> gaps = {std::lround(times[0] - start)};
    for (std::size_t i = 1; i < 8; ++i) {
        // Rounding to whole seconds absorbs the 0.05 s step of the measurement.
        gaps.push_back(std::lround(times[i] - times[i - 1]));
    }
    // After 32 the doubling would give 64, which is cut to the limit of 60 and stays there.
    EXPECT_EQ(gaps, (std::vector<long>{1, 2, 4, 8, 16, 32, 60, 60}));
    EXPECT_LE(reconnect->autoReConnectDelayTime, ProjectApp::ReconnectCtrl::MaxDelayTime);
}

// Here the channel is idle, so the connect really starts. Refused connects would have been
// repeated about 1, 3, 7 and 15 s in; one alone within 30 s shows that a started connect ends the
// series, with the scheduled flag still up.
TEST_F(ReconnectCtrlTest, AStartedConnectIsNotRetriedUntilAReset) {
    reconnect->AutoReConnectLogin();
    const std::vector<double> times = ConnectTimes(30, 0.1);
    EXPECT_EQ(times.size(), 1u);
    EXPECT_TRUE(reconnect->isAutoReConnecting);
    EXPECT_EQ(reconnect->autoReConnectTimes, 1);
}

struct GuardCase {
    const char* name;
    bool paused;
    bool connected;
    bool netAvailable;
    bool delayLogin;
    bool scheduled;
};

// Each row raises a single obstacle and leaves the others open, so a failure names the guard that
// let the attempt through.
TEST_F(ReconnectCtrlTest, AnAttemptStopsAtEachGuardAndKeepsALiveSessionsLogin) {
    const std::vector<GuardCase> cases = {
        {"paused", true, false, true, false, false},
        {"connected", false, true, true, false, false},
        {"no network", false, false, false, false, false},
        {"relogin wait", false, false, true, true, false},
        {"already scheduled", false, false, true, false, true},
    };
    ProjectApp::LoginCtrl* login = ProjectApp::LoginCtrl::Instance();
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        reconnect->ResumeAutoReConnectState();
        // Must follow the reset above, which clears this flag.
        reconnect->isAutoReConnecting = c.scheduled;
        Application()->IsAppPause = c.paused;
        WSNetMgr::Instance()->isConnected = c.connected;
        bridge->netAvailable = c.netAvailable;
        login->isDelayLogining = c.delayLogin;
        // Set in every row so that its clearing can be seen; the connected row is the one where it
        // has to survive.
        QuorelCore::AppGlobal::m_isLoginSucceed = true;
        const std::size_t connects = Connects();

        reconnect->AutoReConnectLogin();
        // Longer than the first delay of 1 s, so an attempt that had been scheduled by mistake
        // would show up as a connect.
        Run(3);

        EXPECT_EQ(reconnect->autoReConnectTimes, 0);
        EXPECT_EQ(Connects(), connects);
        // Only a connected channel keeps the login flag.
        EXPECT_EQ(QuorelCore::AppGlobal::m_isLoginSucceed, c.connected);
        EXPECT_TRUE(Log().HasContaining("[LoginCtrl]AutoReConnectLogin IsAppPause:"));
    }
    Application()->IsAppPause = false;
    login->isDelayLogining = false;
}

// The disconnect schedules the attempt; the exception right behind it finds one scheduled and adds
// neither an attempt nor a second event.
TEST_F(ReconnectCtrlTest, ASocketErrorSchedulesOneAttemptAndReportsOnce) {
    QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
    app->Dispatch(AppMsg::WebSocketServer_Disconnect);
    app->Dispatch(AppMsg::WebSocketServer_Exception);

    EXPECT_EQ(reconnect->autoReConnectTimes, 1);
    EXPECT_EQ(events, std::vector<std::string>{"networkavailable_connect_error:wifi"});
    const std::size_t connects = Connects();
    // Just past the first delay of 1 s, so the one scheduled attempt has asked for its connect.
    Run(1.1);
    EXPECT_EQ(Connects(), connects + 1);
}

TEST_F(ReconnectCtrlTest, AResumeAttemptsOnlyPastTheConnectStepWithTheChannelDown) {
    struct Case {
        QuorelCore::ProgressState progress;
        bool connected;
        bool attempts;
    };
    const std::vector<Case> cases = {
        {QuorelCore::ProgressState::ConnectLogin, false, true},
        {QuorelCore::ProgressState::Unstart, false, false},
        {QuorelCore::ProgressState::ConnectLogin, true, false},
    };
    const QuorelCore::ProgressState saved = QuorelCore::App::currProgressState;
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure text: the last digit is the connected
        // flag, the rest the progress value.
        SCOPED_TRACE(static_cast<int>(c.progress) * 10 + c.connected);
        reconnect->ResumeAutoReConnectState();
        // With an attempt marked as scheduled, a resume that skipped the reset would be stopped by
        // that guard and leave the count at 0.
        reconnect->isAutoReConnecting = true;
        QuorelCore::App::currProgressState = c.progress;
        WSNetMgr::Instance()->isConnected = c.connected;

        QuorelCore::MainThreadDispatcher::Instance()->Dispatch(
            QuorelCore::MainThreadMsg::App_Pause_False);
        RunFrames(2);

        // A resume that passes resets first, so even a scheduled attempt is scheduled anew.
        EXPECT_EQ(reconnect->autoReConnectTimes, c.attempts ? 1 : 0);
    }
    QuorelCore::App::currProgressState = saved;
}

// The values stand for a long run of failures. Coming back online drops them, so the count is 1,
// not 6, and the wait is 1 s instead of 32.
TEST_F(ReconnectCtrlTest, TheNetworkComingBackResetsAndAttempts) {
    reconnect->isAutoReConnecting = true;
    reconnect->autoReConnectTimes = 5;
    reconnect->autoReConnectDelayTime = 32;
    QuorelCore::ChannelDispatcher::Instance()->Dispatch(
        QuorelCore::ChannelRawMsg::NetworkStatusChanged_True);
    RunFrames(2);
    EXPECT_EQ(reconnect->autoReConnectTimes, 1);
    EXPECT_FLOAT_EQ(reconnect->autoReConnectDelayTime, 1);
}

TEST_F(ReconnectCtrlTest, FromGameStartAnIdleChannelIsRetriedASecondAfterEachCheck) {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_Start);
    const double start = Engine::Time::ScaledTime();
    // The attempt the check starts fails at once (nothing listens), leaving the channel idle
    // again for the next check.
    const std::vector<double> times = ConnectTimes(22, 0.05);
    // Checks come every 10 s and each attempt waits 1 s more, giving 11 and 21; the next would be
    // at 31, beyond the 22 s watched.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0] - start, 11, 0.1);
    EXPECT_NEAR(times[1] - start, 21, 0.1);
}

}  // namespace
