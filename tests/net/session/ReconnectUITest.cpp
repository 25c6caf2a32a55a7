/*
 * Drives the reconnect screen with messages on the app, channel, control and UI dispatchers, then
 * reads back whether it is open, what its texts say and which events reached the bridge. Nothing
 * answers on the configured address, so the start-up opens the screen by itself after about 10 s;
 * most tests wait for that opening and close it before causing their own. Time moves only through
 * Run and RunUntil, so the seconds run between two checks are part of what is tested. Some
 * conditions are static flags that outlive a test and have to be put back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/CommonConst.h"
#include "net/ReconnectUI.h"
#include "net/ReconnectUICtrl.h"
#include "net/WSNetMgr.h"
#include "net/session/SessionFixture.h"
#include "toolkit/Component.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using QuorelCore::AppMsg;
using QuorelCore::WSNetMgr;
using QuorelCore::WSNetState;

// The game up on an address where nothing listens: its first connect never opens, so the
// reconnect screen comes up on its own 10 s after that connect began.
class ReconnectUITest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Start(0.5);
        screens = UICtrl<ProjectApp::ReconnectUICtrl>("ReconnectUICtrl");
        ASSERT_NE(screens, nullptr);
    }
    // The flag is static, so a test stopped by a failed ASSERT while it is true would otherwise
    // hold the screen back in the next test.
    void TearDown() override { ProjectApp::CommonConst::SetUpdataStatus(false); }

    // IsOpen can hold before baseUI is there, as the relogin test shows by running frames between
    // the two checks. Anything that reads a text or clicks a button needs Up, not just IsOpen.
    bool Up() { return IsOpen(screens) && screens->ui()->baseUI != nullptr; }
    bool ScreenUp(double seconds = 2) {
        return RunUntil([this] { return Up(); }, seconds);
    }
    // Waits for the start-up's own opening, then closes it.
    void SkipStartUpScreen() {
        // The 10 s wait began during SetUp, so 12 s leaves a margin of about 2 s.
        ASSERT_TRUE(RunUntil([this] { return Up(); }, 12));
        Close();
    }
    // The half second of frames lets whatever the close leaves to later frames finish, so the next
    // check or opening starts from a closed screen.
    void Close() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_CloseReconnectUI);
        Run(0.5);
    }
    static void UI(uint32_t id) { QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id); }
    // Goes through ui() without a null check, as StatusText does, so call either only once Up()
    // has held.
    const std::string& TimeText() const { return screens->ui()->text_time->Text(); }
    const std::string& StatusText() const { return screens->ui()->text_status->Text(); }

    ProjectApp::ReconnectUICtrl* screens = nullptr;
};

TEST_F(ReconnectUITest, AConnectThatDoesNotOpenIn10sOpensTheScreen) {
    // SetUp has already run 0.5 s, so about 9.5 s of the 10 s are left when this is read; hence
    // the bound of 9 and not 10.
    const double start = Engine::Time::ScaledTime();
    ASSERT_TRUE(RunUntil([this] { return Up(); }, 12));
    EXPECT_GT(Engine::Time::ScaledTime() - start, 9);

    // A connect that opens in time cancels it.
    Close();
    QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
    app->Dispatch(AppMsg::WebSocketServer_ConnectStart);
    // 9 s stays inside the 10 s limit, and the 3 s after the success go on to 12 s, past the
    // moment at which an uncancelled wait would have opened the screen.
    Run(9);
    app->Dispatch(AppMsg::WebSocketServer_ConnectSucceed);
    Run(3);
    EXPECT_FALSE(IsOpen(screens));
}

struct OpenCase {
    const char* name;
    bool tips;
    bool openStatus;
    bool updatePrompt;
    bool opens;
};

TEST_F(ReconnectUITest, TheScreenOpensOnlyWhenEveryConditionHolds) {
    SkipStartUpScreen();
    // The first row is the control; each later row spoils one condition. The update flag works the
    // other way round: false is the value that lets the screen open.
    const std::vector<OpenCase> cases = {
        {"all hold", true, true, false, true},
        {"tips off", false, true, false, false},
        {"switched off", true, false, false, false},
        {"update prompt", true, true, true, false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuorelCore::AppGlobal::IsShowDisconnectionTips = c.tips;
        screens->openStatus = c.openStatus;
        ProjectApp::CommonConst::SetUpdataStatus(c.updatePrompt);

        UI(UICtrlMsg::ReconnectUI_Open);
        Run(0.5);

        EXPECT_EQ(IsOpen(screens), c.opens);
        Close();
    }
    // TearDown resets only the update flag, so this static has to be put back here; the last row
    // has already set it true, but the order of the rows may change.
    QuorelCore::AppGlobal::IsShowDisconnectionTips = true;
}

TEST_F(ReconnectUITest, ADropOpensTheScreenAtOnceAndALoginClosesIt) {
    SkipStartUpScreen();
    HoldLoginReply();
    const std::vector<uint32_t> drops = {
        AppMsg::WebSocketServer_ConnectNoNetwork, AppMsg::WebSocketServer_ConnectFailed,
        AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
        AppMsg::WebSocketServer_HeatBeatOverTime};

    for (std::size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        QuorelCore::AppDispatcher::Instance()->Dispatch(drops[i]);
        // No frame runs between the dispatch and the check, so the opening, and the closing below,
        // must happen inside the dispatch itself. That is also why this asks IsOpen and not Up.
        EXPECT_TRUE(IsOpen(screens));
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_ReloginSucceed);
        EXPECT_FALSE(IsOpen(screens));
        Run(0.5);
    }
}

TEST_F(ReconnectUITest, TheNetworkLostAndTheSwitchMessagesOpenIt) {
    SkipStartUpScreen();
    QuorelCore::ChannelDispatcher::Instance()->Dispatch(
        QuorelCore::ChannelRawMsg::NetworkStatusChanged_False);
    EXPECT_TRUE(ScreenUp());
    Close();

    // While the function is switched off an explicit open request is ignored, not kept for later:
    // the opening further down comes from the switch-on message itself.
    UI(UICtrlMsg::CloseReconnectFunc);
    UI(UICtrlMsg::C_OpenReconnectUI);
    Run(0.5);
    EXPECT_FALSE(IsOpen(screens));
    // Switching it on again opens it unless the channel is logged in.
    UI(UICtrlMsg::OpenReconnectFunc);
    EXPECT_TRUE(ScreenUp());
    Close();
    WSNetMgr::Instance()->SetState(WSNetState::LoginSuccess);
    UI(UICtrlMsg::OpenReconnectFunc);
    Run(0.5);
    EXPECT_FALSE(IsOpen(screens));
}

TEST_F(ReconnectUITest, TheUpdatePromptsClosingReopensItWhileOffline) {
    SkipStartUpScreen();
    // A drop that arrives under the update prompt opens nothing, so EnableReconect is what has to
    // bring the screen back afterwards.
    ProjectApp::CommonConst::SetUpdataStatus(true);
    QuorelCore::AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_Disconnect);
    Run(0.5);
    EXPECT_FALSE(IsOpen(screens));

    ProjectApp::CommonConst::SetUpdataStatus(false);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::EnableReconect);
    Run(0.5);
    EXPECT_FALSE(IsOpen(screens));  // the network is there
    // The bridge's flag is all that differs from the dispatch before, which shows that the message
    // asks the bridge and does not just replay the earlier drop.
    bridge->netAvailable = false;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::EnableReconect);
    EXPECT_TRUE(ScreenUp());
}

TEST_F(ReconnectUITest, TheStatusShowsTheStateNameAndALastingStateIsReportedOnce) {
    SkipStartUpScreen();
    WSNetMgr::Instance()->SetState(WSNetState::Closed);
    UI(UICtrlMsg::ReconnectUI_Open);
    ASSERT_TRUE(ScreenUp());
    Run(0.05);
    EXPECT_EQ(StatusText(), "Status :Closed");

    Run(3);
    WSNetMgr::Instance()->SetState(WSNetState::LoginFailed_MustDelay);
    Run(0.1);
    EXPECT_EQ(StatusText(), "Status :LoginFailed_MustDelay");
    // The new state has now lasted 4.6 s without a report, and one more second brings it, so the
    // limit lies between 4.6 and 5.6 s. Closed was shown for about 3 s before that; had the change
    // of state not restarted the wait, the report would already be here.
    Run(4.5);
    EXPECT_TRUE(events.empty());
    Run(1);
    // The start-up's loading screen is still up, since no login came.
    EXPECT_EQ(events, std::vector<std::string>{"network_error:LoginFailed_MustDelay,False"});
    Run(10);
    EXPECT_EQ(events.size(), 1u);

    // A closed screen reports nothing.
    WSNetMgr::Instance()->SetState(WSNetState::Exception);
    // The state is shown only briefly before the close; the 6 s that follow would be long enough
    // for a report if the wait went on behind a closed screen.
    Run(0.1);
    Close();
    Run(6);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ReconnectUITest, TheReloginWaitCountsDownByFrameTime) {
    SkipStartUpScreen();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_ReloginWaitDelay, int32_t{3});
    ASSERT_TRUE(IsOpen(screens));
    Run(0.05);
    ASSERT_TRUE(Up());
    // After 0.05 s 2.95 s remain and the text says 3; after 1.05 s 1.95 s remain and it says 2. At
    // 3.55 s the wait is over and the text stays at 0 instead of going negative.
    EXPECT_EQ(TimeText(), "Please wait 3s...");
    EXPECT_FLOAT_EQ(screens->ui()->text_time->Alpha(), 1);
    Run(1.0);
    EXPECT_EQ(TimeText(), "Please wait 2s...");
    Run(2.5);
    EXPECT_EQ(TimeText(), "Please wait 0s...");

    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_ReloginWaitDelayEnd);
    EXPECT_FLOAT_EQ(screens->ui()->text_time->Alpha(), 0);
}

TEST_F(ReconnectUITest, RetryLogsInAgainWithTheSpinnerExceptWhereOnlyTimeOrARestartHelps) {
    SkipStartUpScreen();
    struct Case {
        WSNetState state;
        bool retries;
    };
    const std::vector<Case> cases = {{WSNetState::Closed, true},
                                     {WSNetState::LoginFailed_MustDelay, false},
                                     {WSNetState::PreferencesParseError, false},
                                     {WSNetState::ConfigParseError, false}};
    auto* spinner = UICtrl<QuorelCore::BaseUICtrl>("GameLoadingUICtrl");
    ASSERT_NE(spinner, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(ProjectApp::ReconnectUI::StateName(c.state));
        UI(UICtrlMsg::ReconnectUI_Open);
        ASSERT_TRUE(ScreenUp());
        WSNetMgr::Instance()->SetState(c.state);
        // Counted after the opening and the change of state, so that only a login caused by the
        // click can raise it.
        const std::size_t connects = CountHead("[LoginCtrl]ConnectLogin");

        screens->ui()->btn_retry->DispatchEvent(Toolkit::EventType::Click);

        EXPECT_EQ(CountHead("[LoginCtrl]ConnectLogin"), connects + (c.retries ? 1 : 0));
        EXPECT_EQ(IsOpen(spinner), c.retries);
        EXPECT_TRUE(IsOpen(screens));
        // Closing the screen takes the spinner with it.
        Close();
        EXPECT_FALSE(IsOpen(spinner));
    }
}

}  // namespace
