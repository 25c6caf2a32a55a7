/*
 * Checks the login screen from both ends. The first fixture uses a recording bridge with no server
 * behind it and covers opening, the buttons and each way of closing. The second logs in to a test
 * server, installs the Android bridge and feeds in the host's answers, so closing depends on the
 * whole path from callback to bound account. In both, messages on the UI bus open the screen and
 * the controller's held UI tells whether it is up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "host/AndroidHost.h"
#include "native/AndroidChannel.h"
#include "net/account/AccountFixture.h"
#include "net/account/LoginUICtrl.h"
#include "net/account/LoginUIRealize.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;

// The screen alone: native calls end in nativeCalls, so a click can be checked without a host or a
// server.
class LoginUITest : public BrixelTest::AccountFixture {
  protected:
    void SetUp() override {
        StartWithRecordingBridge();
        screens = UICtrl<ProjectApp::LoginUICtrl>("LoginUICtrl");
        ASSERT_NE(screens, nullptr);
    }
    // A failed assertion here leaves only this helper, not the calling test.
    void Open() {
        UI(UICtrlMsg::C_OpenLoginUI);
        ASSERT_TRUE(ScreenUp(screens));
    }

    ProjectApp::LoginUICtrl* screens = nullptr;
};

TEST_F(LoginUITest, OpeningTwiceMakesOneScreen) {
    Open();
    const QuorelCore::BaseUI* first = screens->HeldUI();
    UI(UICtrlMsg::C_OpenLoginUI);
    // Gives a second screen time to appear before the pointers are compared.
    Run(0.2);
    EXPECT_EQ(screens->HeldUI(), first);
}

TEST_F(LoginUITest, EachButtonAsksForItsSignInOnceAndTheScreenStaysOpen) {
    Open();
    Click(screens->ui()->btn_facebookLogin);
    Click(screens->ui()->btn_googleLogin);
    EXPECT_EQ(nativeCalls, (std::vector<std::string>{"facebookLogin", "googleLogin"}));
    EXPECT_TRUE(IsOpen(screens));

    // Reopened, the new screen's buttons still call once each.
    UI(UICtrlMsg::C_CloseLoginUI);
    Open();
    // Cleared so that a click handler left over from the first screen would show up as a second
    // entry.
    nativeCalls.clear();
    Click(screens->ui()->btn_googleLogin);
    EXPECT_EQ(nativeCalls, std::vector<std::string>{"googleLogin"});
}

TEST_F(LoginUITest, TheCloseButtonTheCloseMessageAndABoundSignInEachCloseIt) {
    Open();
    Click(screens->ui()->btn_close);
    EXPECT_FALSE(IsOpen(screens));

    Open();
    UI(UICtrlMsg::C_CloseLoginUI);
    EXPECT_FALSE(IsOpen(screens));

    Open();
    // Sent directly, in place of a real binding. The screen is gone when Dispatch returns, so no
    // frames are run before the check.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindLoginTokenFinish);
    EXPECT_FALSE(IsOpen(screens));
    // Nothing open: the messages do nothing.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindLoginTokenFinish);
    UI(UICtrlMsg::C_CloseLoginUI);
    EXPECT_EQ(screens->HeldUI(), nullptr);
}

// The sign-in as a phone makes it: the Android bridge asks the host, the host answers the
// receiver, the answer is bound to the logged-in player and the screen closes.
class LoginUIAgainstServerTest : public BrixelTest::AccountFixture {
  protected:
    // The server has to listen before the game starts towards it, and the Android bridge is
    // installed only once Game_Start has been seen.
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        UseServer();
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
        screens = UICtrl<ProjectApp::LoginUICtrl>("LoginUICtrl");
        UI(UICtrlMsg::C_OpenLoginUI);
        ASSERT_TRUE(ScreenUp(screens));
    }
    // The condition is never true, so this runs to its limits and returns false; callers use it to
    // give an unwanted change time to happen.
    bool Settle() {
        return RunUntil([] { return false; }, 1, 1.0 / 45, 3s);
    }

    ProjectApp::LoginUICtrl* screens = nullptr;
};

TEST_F(LoginUIAgainstServerTest, AFailedSignInLeavesTheScreenAndABoundOneClosesIt) {
    Click(screens->ui()->btn_googleLogin);
    // This bridge does not write to nativeCalls, so the log line is the evidence that the click
    // asked for the Google sign-in.
    EXPECT_TRUE(Log().HasContaining("登入google"));

    Host::AndroidHost::SendCallback("onLoginBindToken",
                                    std::string(R"({"isSuccess":false,"type":"google"})"));
    Settle();
    EXPECT_TRUE(IsOpen(screens));

    Host::AndroidHost::SendCallback("onLoginBindToken",
                                    std::string(R"({"isSuccess":true,"type":"google","id":"g-77",
            "nick":"Rani","icon":"","sex":"f","mobile":"","email":"rani@example.invalid",
            "firebase_token":"token-77"})"));
    // The answer must first be bound to the player, so the close is waited for and not expected at
    // once.
    EXPECT_TRUE(RunUntil([this] { return !IsOpen(screens); }, 10, 1.0 / 45, 10s));
}

}  // namespace
