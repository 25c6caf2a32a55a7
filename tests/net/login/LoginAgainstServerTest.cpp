// The login against the local game server in a process of its own: the game launched as the app
// launches it, its frames on the manual clock, the sockets in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/startup/StartUpFixture.h"
#include "data/config/PathConst.h"
#include "engine/app/LogConsole.h"
#include "net/LoginCtrl.h"
#include "net/LoginLocalCache.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "net/account/UpdateUIData.h"
#include "net/session/LoginModel.h"
#include "support/DevServerProcess.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::DevServerProcess;
using ProjectApp::CtrlMsg;
using ProjectApp::LoginCtrl;
using QuorelCore::Json;
using QuorelCore::WSNetMgr;
using QuorelCore::WSNetState;

// "<width>x<height>", both whole numbers (std::regex would double this unit's compile).
bool IsResolution(const std::string& text) {
    // For "1080x2340" the split is at index 4 and both sides are digits. "x720" fails on its empty
    // left side, and "10x20x30" fails because the right side, "20x30", still holds an x.
    const std::size_t x = text.find('x');
    const auto digits = [](std::string_view part) {
        // The empty part is refused by hand, since std::all_of is true for an empty range.
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return x != std::string::npos && digits(std::string_view(text).substr(0, x)) &&
           digits(std::string_view(text).substr(x + 1));
}

// Stream buffer iterators copy the characters without skipping white space. A file that cannot be
// opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Joins a real server process with a game whose clock the test moves by hand. What the game
// announces is collected in the vectors below, and what the server received is read back from its
// output.
class LoginAgainstServerTest : public BrixelTest::StartUpFixture {
  protected:
    LoginAgainstServerTest() {
        // The tests look for early log lines, and for lines that must be absent, after a whole
        // login has run; a short capture could not settle either.
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        auto* ctrl = QuorelCore::CtrlDispatcher::Instance();
        // The listeners are added in the constructor, before a test launches the game, so that no
        // early message is missed. The payloads are cast by value, so the copies outlast the
        // dispatch.
        Hear(ctrl, CtrlMsg::Login_ReloginSucceed, [this](const QuorelCore::Payload& p) {
            relogins.push_back(std::any_cast<int32_t>(p));
        });
        Hear(ctrl, CtrlMsg::Login_ReloginWaitDelay,
             [this](const QuorelCore::Payload& p) { waits.push_back(std::any_cast<int32_t>(p)); });
        Hear(ctrl, CtrlMsg::Login_ReloginWaitDelayEnd,
             [this](const QuorelCore::Payload&) { ++waitEnds; });
        Hear(QuorelCore::AppDispatcher::Instance(), QuorelCore::AppMsg::UI_ShowTipsUI,
             [this](const QuorelCore::Payload& p) {
                 tips.push_back(std::any_cast<std::string>(p));
             });
        auto* ui = QuorelCore::UICtrlDispatcher::Instance();
        // The forced offer arrives as a bare Update, the optional one below as an UpdateUIData
        // that also carries the function to call on dismissal.
        Hear(ui, ProjectApp::UICtrlMsg::UpdateUI_ShowMust, [this](const QuorelCore::Payload& p) {
            mustUpdates.push_back(std::any_cast<ProjectApp::Protocol::Update>(p));
        });
        Hear(ui, ProjectApp::UICtrlMsg::UpdateUI_ShowNeed, [this](const QuorelCore::Payload& p) {
            needUpdates.push_back(std::any_cast<ProjectApp::UpdateUIData>(p));
        });
    }

    // The game leaves its sockets to the end of the process; the test ends them first (the live
    // one and any still held by the connect strategy), so that the clients' TLS state goes with
    // them.
    ~LoginAgainstServerTest() override {
        WSNetMgr::Instance()->Close();
        // The frames and the real time between Close and Dispose let the closing run its course,
        // as the sockets do not follow the manual clock.
        RunReal(300ms);
        QuorelCore::WSNetProxyMgr::Instance()->Dispose();
    }

    // The server starts first, because the settings file is written by it and must be in place
    // before the launch.
    void StartAndLaunch(DevServerProcess::Options options = {}) {
        // Read before the options are moved from.
        const bool plain = options.plain;
        ASSERT_TRUE(server.Start(std::move(options)));
        // One address: the simultaneous strategy over three copies leaves its losing sockets'
        // threads running to the end of the process, which the leak check reports.
        const std::filesystem::path settings = server.WriteClientSettings(plain);
        Json document = QuorelCore::SerializeUtil::Parse(ReadAll(settings));
        // The field stays an array, now with the first address as its one element.
        document["WebSocketUrls"] = Json::array({document["WebSocketUrls"][0]});
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the game can read it.
        std::ofstream(settings) << document.dump();
        ProjectApp::Settings::SetDefaultPath(settings);
        Launch();
    }

    // Frames at the app's pace until `done` holds or the real time passes.
    template <class Condition>
    bool RunUntil(Condition done, std::chrono::milliseconds timeout = 30s) {
        // The deadline is in real time, while the game's clock moves 1/45 s per pass, however long
        // the pass took. The steady clock is not disturbed by changes to the system time.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            // The condition is tested before the deadline, so one that comes true in the last
            // frame still counts.
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            Run(1.0 / 45.0);
            // Gives the socket threads and the server time to work between frames.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // The condition never holds, so the full time is spent. It serves to show that something does
    // not happen.
    void RunReal(std::chrono::milliseconds time) {
        RunUntil([] { return false; }, time);
    }
    // Searches the recorded history, so it stays true after a disconnect. A test of a second login
    // has to wait for something else, such as the relogin message.
    bool GameStarted() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
    }
    bool LoggedIn() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Login_Succeed") != steps.end();
    }

    // Every login request the server received, as it came.
    std::vector<Json> LoginRequests() const {
        std::vector<Json> requests;
        // The text may stand anywhere in a line, after whatever the server puts before it; the
        // JSON begins 15 characters on, the length of "Login request: ".
        for (const std::string& line : server.Lines()) {
            const std::size_t at = line.find("Login request: ");
            if (at != std::string::npos) {
                requests.push_back(QuorelCore::SerializeUtil::Parse(line.substr(at + 15)));
            }
        }
        return requests;
    }
    // Null when the module is absent or is not a LoginModel.
    static ProjectApp::LoginModel* Model() {
        return dynamic_cast<ProjectApp::LoginModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    }
    // The position of the first log line that begins with `head`, after `from`; -1 when none.
    static long LineAt(const std::string& head, long from = -1) {
        const auto lines = Engine::LogConsole::Captured();
        for (long i = from + 1; i < static_cast<long>(lines.size()); ++i) {
            if (lines[i].text.rfind(head, 0) == 0) {
                return i;
            }
        }
        return -1;
    }
    static long CountLines(const std::string& head) {
        long count = 0;
        for (const auto& line : Engine::LogConsole::Captured()) {
            count += line.text.rfind(head, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    DevServerProcess server;
    std::vector<int32_t> relogins;
    std::vector<int32_t> waits;
    int waitEnds = 0;
    std::vector<std::string> tips;
    std::vector<ProjectApp::Protocol::Update> mustUpdates;
    std::vector<ProjectApp::UpdateUIData> needUpdates;

  private:
    // Takes the listener type from the bus, so that one helper serves all three dispatchers.
    template <class Bus, class F>
    void Hear(Bus* bus, uint32_t id, F f) {
        bus->AddListener(id, Bus::ListenerType::FromFunction(std::move(f)));
    }
};

// A first login has nothing stored, so the uid and both configuration hashes go out as null, and
// the request asks for the full settings.
TEST_F(LoginAgainstServerTest, TheFirstLoginSendsTheDeviceFactsAndWalksToTheGameStart) {
    StartAndLaunch();
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));

    const std::vector<Json> requests = LoginRequests();
    ASSERT_EQ(requests.size(), 1u);
    const Json& request = requests[0];
    EXPECT_EQ(request["relogin"], false);
    EXPECT_EQ(request["game_settings"], true);
    EXPECT_EQ(request["game_settings_info"], Json({{"hash", nullptr}, {"zip", true}}));
    EXPECT_TRUE(request["crypt_info"]["uid"].is_null());
    EXPECT_TRUE(request["crypt_info"]["rc"].is_null());
    EXPECT_TRUE(request["conf_hash"].is_null());
    EXPECT_EQ(request["extra_fields"],
              Json::array({"invite_wakeup", "invite", "redeem_spec_coin_history"}));
    // The desktop bridge reports both a proxy and a VPN.
    EXPECT_EQ(request["network_config"], Json::array({"Proxy", "VPN"}));
    EXPECT_TRUE(IsResolution(request["info"]["resolution"].get<std::string>()))
        << request["info"]["resolution"];
    EXPECT_EQ(request["info"]["root"], 0);
    EXPECT_EQ(request["info"]["pg"], request["pg"]);
    EXPECT_EQ(request["info"]["ver_code"], request["ver_code"]);

    // The log tells the road in order.
    long at = -1;
    for (const char* head :
         {"[LoginCtrl]ConnectLogin", "[WSNetMgr]OnWebSocketOpen", "[LoginCtrl]LoginSucceed",
          "[LoginWssConfig]Update WssGameConfig Succeed: W",
          "[LoginCtrl]InvitedCode: ", "[MainScene]ShowScene"}) {
        // Each line is searched for after the one before it, which makes this a check of order. A
        // missing line gives -1 and fails; std::max then keeps the last good position, say 12, so
        // the remaining lines are still checked from there.
        const long next = LineAt(head, at);
        EXPECT_GT(next, at) << head;
        at = std::max(at, next);
    }

    ProjectApp::LoginModel* model = Model();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->loginData, nullptr);
    // An absent uid becomes an empty string, which the next check refuses.
    const std::string uid = model->loginData->uid.value_or("");
    EXPECT_FALSE(uid.empty());
    EXPECT_TRUE(model->isNewUser);
    EXPECT_EQ(model->loginCount, 1);
    EXPECT_EQ(ProjectApp::LoginLocalCache::GetLocalUid(), uid);
    EXPECT_FALSE(Log().HasContaining(uid)) << "the uid is not logged";
    EXPECT_EQ(WSNetMgr::Instance()->State(), WSNetState::LoginSuccess);
    EXPECT_TRUE(QuorelCore::AppGlobal::IsLoginSucceed());

    // The carried set is stored as "W" + hash, and the parser took it.
    const std::string hash =
        QuorelCore::PrefsUtil::ReadString(QuorelCore::PrefsKeys::LoginCtrl_wssGameConfigLocalHash);
    // The version, the file name and the logged version are all compared with the one hash kept in
    // the preferences, so they cannot drift apart unnoticed.
    EXPECT_EQ(QuorelCore::AppConst::ConfigServerVersion, "W" + hash);
    EXPECT_TRUE(
        std::filesystem::exists(QuorelCore::PathConst::WssConfigDir() + "W" + hash + ".bytes"));
    EXPECT_TRUE(Log().HasContaining("ClientConfigServerVersion: W" + hash));
    // And the operation configuration with its hash.
    EXPECT_TRUE(ProjectApp::LoginLocalCache::IsCanReadOperationConfigLocalCache());
}

TEST_F(LoginAgainstServerTest, ASecondLoginOfTheRunIsAReloginOfTheSamePlayerWithNoNewSet) {
    StartAndLaunch();
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));
    // Copied now, because the relogin brings new login data to compare with.
    const std::string uid = Model()->loginData->uid.value_or("");
    const std::string invite = Model()->loginData->invite_code.value_or("");

    ASSERT_EQ(server.Command("fault close"), "ok");
    // The disconnect has to be seen by the game before a new login is asked for.
    ASSERT_TRUE(RunUntil([] { return !WSNetMgr::Instance()->isConnected; }));
    EXPECT_FALSE(QuorelCore::AppGlobal::IsLoginSucceed());
    ASSERT_TRUE(LoginCtrl::Instance()->ConnectLogin());
    // A true result from ConnectLogin does not mean the login is done; the relogin message tells
    // that. GameStarted would be no use here, as it already holds from the first login.
    ASSERT_TRUE(RunUntil([&] { return !relogins.empty(); }));

    EXPECT_EQ(relogins, std::vector<int32_t>{2});
    const std::vector<Json> requests = LoginRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["relogin"], true);
    // The server logs the uid masked: a uid was sent, and the same player's invite code and
    // second login below show that it was this player's.
    EXPECT_EQ(requests[1]["crypt_info"]["uid"], QuorelCore::PrefsUtil::MaskText);
    // The first login stored both configurations, so this time their hashes are sent.
    EXPECT_FALSE(requests[1]["game_settings_info"]["hash"].is_null());
    EXPECT_FALSE(requests[1]["conf_hash"].is_null());
    EXPECT_EQ(Model()->loginData->uid, uid);
    EXPECT_EQ(Model()->loginData->invite_code, invite);
    EXPECT_EQ(Model()->loginCount, 2);
    EXPECT_FALSE(Model()->isNewUser);
    // The counts span both logins, so 1 means that the relogin wrote neither configuration again.
    EXPECT_EQ(CountLines("[LoginWssConfig]Update WssGameConfig Succeed"), 1);
    EXPECT_EQ(CountLines("[LoginLocalData]Update OperationConfig Succeed"), 1);
    EXPECT_EQ(LineAt("[LoginCtrl]Need Update Apk"), -1);
}

TEST_F(LoginAgainstServerTest, ARequiredWaitRefusesLoginsThenLogsInAgain) {
    StartAndLaunch();
    // The fault is set before this test runs frames of its own, so that the first login reply
    // meets it.
    ASSERT_EQ(server.Command("fault relogin-delay 2.2"), "ok");
    ASSERT_TRUE(RunUntil([&] { return !waits.empty(); }));
    // The wait is announced in whole seconds, rounded up: 2.2 becomes 3, while the log keeps 2.2.
    EXPECT_EQ(waits, std::vector<int32_t>{3});
    EXPECT_EQ(WSNetMgr::Instance()->State(), WSNetState::LoginFailed_MustDelay);
    EXPECT_TRUE(LoginCtrl::Instance()->isDelayLogining);
    // A login asked for during the wait is refused at once and reaches the server as no request.
    EXPECT_FALSE(LoginCtrl::Instance()->ConnectLogin());
    EXPECT_TRUE(Log().Has("[LoginCtrl]ConnectLogin Fail: Need DelayLogin"));
    EXPECT_TRUE(Log().Has("[LoginCtrl]Login Must Delay: 2.2"));
    EXPECT_TRUE(tips.empty());
    // 2.5 s is past the server's 2.2 but short of the announced 3, so a wait that has not ended
    // shows that the rounded figure is the one in force.
    Run(2.5);
    EXPECT_EQ(waitEnds, 0);
    ASSERT_TRUE(RunUntil([&] { return waitEnds == 1; }));
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));
    // One request was told to wait, and one followed by itself when the wait ended; the refused
    // call added none.
    EXPECT_EQ(LoginRequests().size(), 2u);
}

TEST_F(LoginAgainstServerTest, AnErrorReplyShowsTheTipAndTheStartWaits) {
    StartAndLaunch();
    ASSERT_EQ(server.Command("fault login-error The server is resting"), "ok");
    ASSERT_TRUE(RunUntil([&] { return !tips.empty(); }));
    // The player sees a fixed text; the server's own words go to the log alone.
    EXPECT_EQ(tips, std::vector<std::string>{"Login server error!"});
    EXPECT_TRUE(Log().Has("[LoginCtrl]Login Resp Error: The server is resting"));
    // Time enough for a login that wrongly went on to show itself. The state stays at Logining,
    // and no failure state is entered.
    RunReal(500ms);
    EXPECT_FALSE(LoggedIn());
    EXPECT_EQ(WSNetMgr::Instance()->State(), WSNetState::Logining);
    EXPECT_FALSE(QuorelCore::AppGlobal::IsLoginSucceed());
}

// The forced offer is the end of this login: no success follows, no error tip is shown, and the
// flag for the prompt stays up.
TEST_F(LoginAgainstServerTest, AForcedUpdateShowsItsPromptAndEndsTheLogin) {
    StartAndLaunch();
    ASSERT_EQ(server.Command("fault must-update"), "ok");
    ASSERT_TRUE(RunUntil([&] { return !mustUpdates.empty(); }));
    EXPECT_TRUE(mustUpdates[0].must);
    EXPECT_TRUE(LoginCtrl::Instance()->hasUpdateApkUIDisplay);
    RunReal(500ms);
    EXPECT_FALSE(LoggedIn());
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(WSNetMgr::Instance()->State(), WSNetState::Logining);
}

TEST_F(LoginAgainstServerTest, AnOptionalUpdateHoldsTheLoginUntilThePromptIsDismissed) {
    StartAndLaunch();
    ASSERT_EQ(server.Command("fault update-offer"), "ok");
    ASSERT_TRUE(RunUntil([&] { return !needUpdates.empty(); }));
    EXPECT_FALSE(needUpdates[0].update->must);
    EXPECT_TRUE(Log().Has("[LoginCtrl]Need Update Apk"));
    RunReal(500ms);
    EXPECT_FALSE(LoggedIn());
    // Not one line of the configuration step has been logged, so the login is held before that
    // step, not merely before the game start.
    EXPECT_EQ(LineAt("[LoginWssConfig]"), -1);
    // Calls what a dismissed prompt would call. The flag drops within the call, before another
    // frame is run, and the login then goes on to the game start.
    needUpdates[0].cancelFunc();
    EXPECT_FALSE(LoginCtrl::Instance()->hasUpdateApkUIDisplay);
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));
}

TEST_F(LoginAgainstServerTest, AMalformedPushBeforeTheGameStartDoesNotHoldItUp) {
    StartAndLaunch();
    // The push needs an open connection to travel on, so the fault waits for one, yet it is given
    // before the game start.
    ASSERT_TRUE(RunUntil([] { return WSNetMgr::Instance()->isConnected; }));
    ASSERT_EQ(server.Command("fault malformed"), "ok");
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));
}

// With cleartext addresses the request carries no settings hash block, and the configuration set
// comes from a download address instead of over the socket.
TEST_F(LoginAgainstServerTest, OnCleartextAddressesTheSetIsDownloadedAndParsed) {
    DevServerProcess::Options options;
    options.plain = true;
    StartAndLaunch(options);
    ASSERT_TRUE(RunUntil([&] { return GameStarted(); }, 60s));
    const std::vector<Json> requests = LoginRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0]["game_settings_info"].is_null());
    EXPECT_EQ(requests[0]["game_settings"], true);
    EXPECT_TRUE(Log().Has("[LoginObsoleteConfig]Update Config Succeed"));
    const std::string url =
        QuorelCore::PrefsUtil::ReadString(QuorelCore::PrefsKeys::LoginCtrl_configLocalUrl);
    ASSERT_FALSE(url.empty());
    const std::string name = QuorelCore::AppConst::ConfigServerVersion;
    // The last path segment of the stored address names the version. The download ends in .json,
    // while the local copy checked below has the same name with .bytes.
    EXPECT_EQ(url.substr(url.rfind('/') + 1), name + ".json");
    EXPECT_TRUE(
        std::filesystem::exists(QuorelCore::PathConst::ObsoleteConfigDir() + name + ".bytes"));
    EXPECT_TRUE(Log().HasContaining("ClientConfigServerVersion: " + name));
}

}  // namespace
