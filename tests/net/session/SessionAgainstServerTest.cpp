// The session against the local game server in a process of its own: the game launched as the
// app launches it, its frames on the manual clock, the sockets in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/NetTimerDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/LogConsole.h"
#include "net/LoginLocalCache.h"
#include "net/NetTimerCtrl.h"
#include "net/ReconnectCtrl.h"
#include "net/ReconnectUICtrl.h"
#include "net/WSNetMgr.h"
#include "net/WeakNetworkCtrl.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/session/SessionFixture.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::CtrlMsg;
using QuorelCore::WSNetMgr;

// The game logged in on its own server and started; the relogins and time-away announcements
// are recorded.
class SessionAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        // The tests count and search log lines over long runs, so the capture must hold enough for
        // early lines not to be lost.
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        ASSERT_TRUE(server.Start());
        UseServer();
        auto* ctrl = QuorelCore::CtrlDispatcher::Instance();
        // Both listeners are added before Start, so nothing announced during the launch is missed.
        // The casts need exactly int32_t and int64_t; std::any_cast throws on any other type.
        ctrl->AddListener(CtrlMsg::Login_ReloginSucceed,
                          QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                              [this](const QuorelCore::Payload& p) {
                                  relogins.push_back(std::any_cast<int32_t>(p));
                              }));
        ctrl->AddListener(CtrlMsg::OfflineTime_Inform,
                          QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                              [this](const QuorelCore::Payload& p) {
                                  away.push_back(std::any_cast<int64_t>(p));
                              }));
        Start(0.1);
        // The sockets need real time, so the wall limit matters as much as the game limit: 600 s
        // at 45 frames a second is 27000 frames, and RunUntil sleeps at least 1 ms after each
        // while the server runs, which makes 27 s or more. With the shorter wall limits used
        // below, real time runs out first.
        ASSERT_TRUE(RunUntil([this] { return Started(); }, 600, 1.0 / 45, 40s));
    }

    bool Started() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
    }
    // Started only proves that the start step was reached; tests that need a logged-in session
    // wait for the login flag here as well.
    bool Serving() {
        return RunUntil([] { return QuorelCore::AppGlobal::IsLoginSucceed(); }, 600, 1.0 / 45, 30s);
    }

    std::vector<int32_t> relogins;
    std::vector<int64_t> away;
};

TEST_F(SessionAgainstServerTest, AKilledServerIsReachedAgainAfterItsRestart) {
    auto* screens = UICtrl<ProjectApp::ReconnectUICtrl>("ReconnectUICtrl");
    server.Kill();
    // The client learns of the kill only through its socket, so frames must run until it notices.
    ASSERT_TRUE(RunUntil([] { return !WSNetMgr::Instance()->isConnected; }, 600, 1.0 / 45, 20s));
    // The limit of 5 s is below the 10 s after which a slow connect opens the screen, so an
    // opening in time comes from the drop.
    EXPECT_TRUE(RunUntil([&] { return IsOpen(screens); }, 5, 1.0 / 45, 5s));
    EXPECT_TRUE(
        Log().HasContaining("[LoginCtrl]AutoReConnectLogin IsAppPause:False IsConnected:False"));

    ASSERT_TRUE(server.Restart());
    const auto restarted = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntil([this] { return !relogins.empty(); }, 600, 1.0 / 45, 20s));
    EXPECT_LT(std::chrono::steady_clock::now() - restarted, 20s);
    // Comparing the whole list also proves that the restart led to a single relogin announcement.
    EXPECT_EQ(relogins, std::vector<int32_t>{2});
    EXPECT_FALSE(IsOpen(screens));
    EXPECT_TRUE(QuorelCore::AppGlobal::IsLoginSucceed());
    // The socket opening reset the back-off.
    EXPECT_FALSE(Ctrl<ProjectApp::ReconnectCtrl>("ReconnectCtrl")->isAutoReConnecting);
}

TEST_F(SessionAgainstServerTest, TimersAreSyncedAtStartAndAServerTimerIsPushedWhenItRunsOut) {
    auto* timers = Ctrl<ProjectApp::NetTimerCtrl>("NetTimerCtrl");
    // The timer below is expected to live on the server, so the first sync has to be through
    // before it is added.
    ASSERT_TRUE(RunUntil([&] { return timers->isSyncNet(); }, 60, 1.0 / 45, 10s));
    EXPECT_TRUE(Log().HasContaining("[NetTimeCtrl]NetTimer Sync"));

    std::vector<std::string> fired;
    // The listener is registered under the same tag that the timer's data carries; that tag is how
    // the push finds it.
    QuorelCore::NetTimerDispatcher::Instance()->AddListener(
        "chest",
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction([&](const QuorelCore::Payload& p) {
            fired.push_back(
                std::any_cast<std::shared_ptr<ProjectApp::Protocol::TimerCallBackData>>(p)
                    ->data.Get()
                    .dump());
        }));
    auto data = std::make_shared<ProjectApp::Protocol::TimerCallBackData>();
    data->tag = "chest";
    data->data = QuorelCore::JsonBox(QuorelCore::Json::parse(R"({"box":3})"));
    const auto timer = timers->AddTimer(3600, data, true);
    ASSERT_NE(timer, nullptr);
    ASSERT_FALSE(timer->isLocal);
    // The server must hold the timer before its clock is moved. If the clock jumped first, the
    // 3600 s would count from the moved time and the timer would not run out.
    ASSERT_TRUE(RunUntil(
        [this] { return Log().HasContaining("[NetTimeCtrl]time add, Current Time Cnt 1"); }, 60,
        1.0 / 45, 10s));

    // 3601 is one second past the timer's 3600, so an hour's timer runs out without the test
    // waiting for it.
    EXPECT_EQ(server.Command("clock 3601"), "ok");
    ASSERT_TRUE(RunUntil([&] { return !fired.empty(); }, 600, 1.0 / 45, 15s));
    EXPECT_EQ(fired, std::vector<std::string>{R"({"box":3})"});
    // A timer that has fired is also taken out of the controller's own list.
    EXPECT_EQ(timers->FindTimer(timer->id), nullptr);
}

TEST_F(SessionAgainstServerTest, TimeAwayAcrossAPauseIsMeasuredOnTheServerClock) {
    ASSERT_TRUE(Serving());
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Pause_True);
    // The pause writes this stamp, and the time away is later measured from it; 0 means that no
    // absence is being counted.
    const int64_t stamp = ProjectApp::PreferencesMgr::Instance()->offline_timestamp();
    ASSERT_NE(stamp, 0);
    EXPECT_EQ(server.Command("clock 125"), "ok");
    // A heartbeat brings the moved server clock.
    const std::size_t beats = CountHead("[WSNetMgr]ImmediateSend: C2S_heartbeat");
    // The log shows heartbeats being sent, not answered. Waiting for a second one gives the reply
    // to the first, which carries the moved clock, time to arrive.
    ASSERT_TRUE(
        RunUntil([&] { return CountHead("[WSNetMgr]ImmediateSend: C2S_heartbeat") > beats + 1; },
                 60, 1.0 / 45, 20s));

    // The return goes through the main-thread dispatcher, unlike the pause, and two frames are run
    // for it to take effect.
    QuorelCore::MainThreadDispatcher::Instance()->Dispatch(
        QuorelCore::MainThreadMsg::App_Pause_False);
    RunFrames(2);

    ASSERT_EQ(away.size(), 1u);
    EXPECT_GE(away[0], 125);
    // The clock was moved by 125 s, and the real seconds spent waiting for the heartbeats come on
    // top. That wait is capped at 20 s, so 40 leaves room.
    EXPECT_LE(away[0], 125 + 40);
    // Cleared, so the same absence cannot be counted a second time.
    EXPECT_EQ(ProjectApp::PreferencesMgr::Instance()->offline_timestamp(), 0);
}

TEST_F(SessionAgainstServerTest,
       TheWeakNetworkMergeKeepsTheNewerDocumentAndSendsOnlyItsDifferences) {
    ASSERT_TRUE(Serving());
    auto* weak = Ctrl<ProjectApp::WeakNetworkCtrl>("WeakNetworkCtrl");
    QuorelCore::AppFacade_Frame::IsWeakNetwork = true;
    struct Case {
        int32_t localVer;
        bool keepsLocal;
    };
    // The server's document has version 5: 4 loses to it, 5 ties and the device's copy wins, 9 is
    // newer. The exp values, 900 on the device and 10 from the server, show which document was
    // kept.
    for (const Case c : {Case{4, false}, Case{5, true}, Case{9, true}}) {
        SCOPED_TRACE(c.localVer);
        ProjectApp::Data::Preferences local;
        local.data_ver = c.localVer;
        local.exp = 900;
        ProjectApp::LoginLocalCache::SaveLocalPreferencesCache(local);
        ProjectApp::Protocol::S2C_reg_login reply;
        reply.data = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
        reply.data->preferences = std::make_shared<ProjectApp::Data::Preferences>();
        reply.data->preferences->data_ver = 5;
        reply.data->preferences->exp = 10;
        const std::size_t sends = CountHead("[WSNetMgr]Send: C2S_preferences");

        // Works on the reply in place: the winning document ends up in the reply and in both
        // caches, which is what the three checks below compare.
        weak->InitSavePreferencesCache(reply);

        EXPECT_EQ(reply.data->preferences->exp, c.keepsLocal ? 900 : 10);
        EXPECT_EQ(ProjectApp::LoginLocalCache::ReadServerPreferencesCache()->exp,
                  c.keepsLocal ? 900 : 10);
        EXPECT_EQ(ProjectApp::LoginLocalCache::ReadLocalPreferencesCache()->exp,
                  c.keepsLocal ? 900 : 10);
        // A newer or equal device document goes to the server; an older one does not.
        EXPECT_EQ(CountHead("[WSNetMgr]Send: C2S_preferences"), sends + (c.keepsLocal ? 1 : 0));
    }
    // An unchanged document sends nothing.
    const std::size_t sends = CountHead("[WSNetMgr]Send: C2S_preferences");
    // The last pass left the winning document in the server cache, so the cache is compared with
    // its own content here and there is no difference to send.
    weak->UpdateServerPreferences(*ProjectApp::LoginLocalCache::ReadServerPreferencesCache());
    EXPECT_EQ(CountHead("[WSNetMgr]Send: C2S_preferences"), sends);
    QuorelCore::AppFacade_Frame::IsWeakNetwork = false;
}

}  // namespace
