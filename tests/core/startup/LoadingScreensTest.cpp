/*
 * Opens and closes the loading, wait and watermark screens through the message buses and checks
 * what they show and when they go away. The fixture owns the three controllers and brings them up
 * itself; a test then sends a message, lets the runtime advance, and looks at the screen the
 * controller holds. That pointer is null while the screen is closed, so it is fetched after the
 * opening message. Requests for the reconnect screen are counted by a listener of the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/GameLoadingUI.h"
#include "core/startup/GameLoadingUICtrl.h"
#include "core/startup/LoadingUICtrl.h"
#include "core/startup/LoadingUIRealize.h"
#include "core/startup/WaterMaskUI.h"
#include "core/startup/WaterMaskUICtrl.h"
#include "core/timer/TimerMgr.h"
#include "core/timer/WaitTimeActionClass.h"
#include "engine/storage/Resources.h"
#include "native/Channel.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "toolkit/Window.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::Payload;

class LoadingScreensTest : public BrixelTest::EngineSingletonFixture {
  protected:
    LoadingScreensTest() {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        QuorelCore::TimerMgr::Instance()->Init();
        mgr = QuorelCore::UIMgr::Instance();
        mgr->Init();
        loading.ctrlName = "LoadingUICtrl";
        waiting.ctrlName = "GameLoadingUICtrl";
        watermark.ctrlName = "WaterMaskUICtrl";
        loading.Init();
        waiting.Init();
        watermark.Init();
        reconnectListener = QuorelCore::Listener<Payload>::FromFunction(
            [this](const Payload&) { ++reconnectRequests; });
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(UICtrlMsg::C_OpenReconnectUI,
                                                              reconnectListener);
    }
    ~LoadingScreensTest() override {
        // The listener captures this and the bus is a shared singleton, so it is taken off before
        // the fixture goes; left there, a later C_OpenReconnectUI would write to a dead counter.
        QuorelCore::UICtrlDispatcher::Instance()->RemoveListener(UICtrlMsg::C_OpenReconnectUI,
                                                                 reconnectListener);
        loading.Dispose();
        waiting.Dispose();
        watermark.Dispose();
        // CurrType is static and the channel cases change it, so it goes back to LocalDebug for
        // whichever test runs next.
        QuorelCore::Channel::CurrType = QuorelPlugin::ChannelType::LocalDebug;
    }

    static void App(uint32_t id, const Payload& payload = {}) {
        AppDispatcher::Instance()->Dispatch(id, payload);
    }
    static void UICtrl(uint32_t id) { QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id); }
    // The cast is unchecked and holds as long as this controller holds no other screen class. A
    // null HeldUI stays null, so tests assert before use.
    QuorelCore::LoadingUIRealize* LoadingScreen() const {
        return static_cast<QuorelCore::LoadingUIRealize*>(loading.HeldUI());
    }
    QuorelCore::GameLoadingUI* WaitScreen() const {
        return static_cast<QuorelCore::GameLoadingUI*>(waiting.HeldUI());
    }

    QuorelCore::UIMgr* mgr = nullptr;
    QuorelCore::LoadingUICtrl loading;
    QuorelCore::GameLoadingUICtrl waiting;
    QuorelCore::WaterMaskUICtrl watermark;
    QuorelCore::Listener<Payload> reconnectListener;
    int reconnectRequests = 0;
};

TEST_F(LoadingScreensTest, LoadingScreenOpensOnItsLayerAndItsBarOnlyMovesForward) {
    App(AppMsg::UI_DisplayLoadingUI);
    QuorelCore::LoadingUIRealize* ui = LoadingScreen();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->pb_loading, nullptr);
    EXPECT_EQ(ui->baseGObj->Parent(), mgr->GetLayerWindow(9));
    App(AppMsg::UI_SetLoadingUIProgress, Payload(int32_t{30}));
    Runtime().RunFor(0.4);
    EXPECT_DOUBLE_EQ(ui->pb_loading->Value(), 30);
    // 25 lies below the 30 already reached, so the bar and currValue are both expected to stay at
    // 30.
    App(AppMsg::UI_SetLoadingUIProgress, Payload(int32_t{25}));
    Runtime().RunFor(0.4);
    EXPECT_DOUBLE_EQ(ui->pb_loading->Value(), 30);
    EXPECT_EQ(ui->currValue, 30);

    bool completed = false;
    // The first call asks for the value the bar already has, the second for 60. Neither may run
    // its action inside the call; 0.4 s then outlasts the 0.3 s given. Both actions set the same
    // flag, so it tells that an action ran, not which one.
    ui->SetLoadingValue(30, 0.3f, QuorelCore::Action::FromFunction([&] { completed = true; }));
    ui->SetLoadingValue(60, 0.3f, QuorelCore::Action::FromFunction([&] { completed = true; }));
    EXPECT_FALSE(completed);
    Runtime().RunFor(0.4);
    EXPECT_TRUE(completed);
    EXPECT_DOUBLE_EQ(ui->pb_loading->Value(), 60);

    // A value of the wrong type is ignored.
    App(AppMsg::UI_SetLoadingUIProgress, Payload(std::string("80")));
    EXPECT_EQ(ui->currValue, 60);
    App(AppMsg::UI_HideLoadingUI);
    EXPECT_FALSE(mgr->IsExistUI("LoadingUI"));
    // Progress while it is closed changes nothing; a reopened screen starts at 0.
    App(AppMsg::UI_SetLoadingUIProgress, Payload(int32_t{70}));
    UICtrl(UICtrlMsg::Ctrl_LoadingOpen);
    ASSERT_NE(LoadingScreen(), nullptr);
    // Neither the 60 reached before nor the 70 sent while closed carries over.
    EXPECT_EQ(LoadingScreen()->currValue, 0);
    UICtrl(UICtrlMsg::Ctrl_LoadingClose);
    EXPECT_EQ(loading.HeldUI(), nullptr);
}

struct ChannelCase {
    QuorelPlugin::ChannelType channel;
    const char* status;
    const char* code;
};

class LoadingScreensChannelTest : public LoadingScreensTest,
                                  public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(LoadingScreensChannelTest, StatusAndWatermarkFollowTheChannel) {
    // Set before either screen opens, so that the texts filled in on opening belong to this case.
    QuorelCore::Channel::CurrType = GetParam().channel;
    App(AppMsg::UI_DisplayLoadingUI);
    ASSERT_NE(LoadingScreen(), nullptr);
    EXPECT_EQ(LoadingScreen()->text_severStatus->Text(), GetParam().status);

    // The watermark comes up from Game_Start, with no WaterMaskUI_Open sent.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    auto* mark = static_cast<QuorelCore::WaterMaskUI*>(watermark.HeldUI());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->baseGObj->Parent(), mgr->GetLayerWindow(10));
    EXPECT_EQ(mark->text_code->Text(), GetParam().code);
    UICtrl(UICtrlMsg::WaterMaskUI_Close);
    EXPECT_FALSE(mgr->IsExistUI("WaterMaskUI"));
    UICtrl(UICtrlMsg::WaterMaskUI_Open);
    EXPECT_TRUE(mgr->IsExistUI("WaterMaskUI"));
}

INSTANTIATE_TEST_SUITE_P(Channels, LoadingScreensChannelTest,
                         ::testing::Values(ChannelCase{QuorelPlugin::ChannelType::LocalDebug,
                                                       "TestServer", "TestServer_"},
                                           ChannelCase{QuorelPlugin::ChannelType::NetCheck, "", ""},
                                           ChannelCase{QuorelPlugin::ChannelType::NetRelease, "",
                                                       ""}));

TEST_F(LoadingScreensTest, StalledConfigurationRequestsTheReconnectScreenFiveSecondsAfterTheLast) {
    App(AppMsg::Http_RequestConfiging);
    // The second request, at 3.0 s, restarts the five seconds and moves the deadline from 5.0 to
    // 8.0 s. At 3.0 + 4.9 = 7.9 s nothing has been asked for; at 8.1 s there is one request.
    Runtime().RunFor(3.0);
    App(AppMsg::Http_RequestConfiging);
    Runtime().RunFor(4.9);
    EXPECT_EQ(reconnectRequests, 0);
    Runtime().RunFor(0.2);
    EXPECT_EQ(reconnectRequests, 1);

    // Each login message arrives while a wait is running and must cancel it. 6.0 s is longer than
    // a full wait, so a timer still alive would raise the count to 2.
    App(AppMsg::Http_RequestConfiging);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_Succeed);
    App(AppMsg::Http_RequestConfiging);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_ReloginSucceed);
    Runtime().RunFor(6.0);
    EXPECT_EQ(reconnectRequests, 1);

    // These two errors skip the wait: each asks for the reconnect screen at once, taking the count
    // from 1 to 3.
    App(AppMsg::WebSocket_PreferencesParseError);
    App(AppMsg::System_ConfigInitError);
    EXPECT_EQ(reconnectRequests, 3);
}

TEST_F(LoadingScreensTest, WaitScreenShowsItsSpinnerAfterHalfASecondAndClosesItselfAfterFiveMore) {
    UICtrl(UICtrlMsg::GameLoadingUI_Open);
    QuorelCore::GameLoadingUI* ui = WaitScreen();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->img_loading, nullptr);
    ASSERT_NE(ui->uiMask, nullptr);
    EXPECT_EQ(ui->waitTime.waitTime, 5.0f);
    EXPECT_FALSE(ui->img_loading->Visible());
    Runtime().RunFor(1.0);
    EXPECT_TRUE(ui->img_loading->Visible());
    // A second request a second later is ignored: the close stays 5.5 s after the first.
    UICtrl(UICtrlMsg::MumWaitUI_Open);
    EXPECT_EQ(WaitScreen(), ui);
    // Counted from the opening, 1.0 + 4.4 = 5.4 s is just short of 0.5 + 5.0 = 5.5 s, and 0.2 s
    // more passes it. Had the message at 1.0 s started the wait afresh, the screen would still be
    // open at 5.6 s.
    Runtime().RunFor(4.4);
    EXPECT_TRUE(mgr->IsExistUI("GameLoadingUI"));
    Runtime().RunFor(0.2);
    EXPECT_FALSE(mgr->IsExistUI("GameLoadingUI"));
    EXPECT_EQ(waiting.HeldUI(), nullptr);
}

TEST_F(LoadingScreensTest, WaitScreenClosedEarlyRunsNothingLater) {
    int actions = 0;
    QuorelCore::WaitTimeActionClass request{5,
                                            QuorelCore::Action::FromFunction([&] { ++actions; })};
    App(AppMsg::UI_DisplayWaitTimeUI, Payload(request));
    ASSERT_NE(WaitScreen(), nullptr);
    // 0.3 s is before the spinner's half second, so the close arrives while the first delay is
    // pending. The 10 s that follow outlast both delays, so a timer left behind would have raised
    // the count.
    Runtime().RunFor(0.3);
    App(AppMsg::UI_HideWaitUI);
    EXPECT_FALSE(mgr->IsExistUI("GameLoadingUI"));
    Runtime().RunFor(10.0);
    EXPECT_EQ(actions, 0);

    // Left to run out, the request's action runs once, then the screen closes.
    App(AppMsg::UI_DisplayWaitTimeUI, Payload(request));
    Runtime().RunFor(5.6);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(mgr->IsExistUI("GameLoadingUI"));
}

}  // namespace
