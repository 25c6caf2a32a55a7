/*
 * Checks what happens when an action needs the server while the player is not logged in. The
 * offline test reads the login state and the two choice flags in the model, then opens the screen,
 * starts a login or does nothing. Button clicks on that screen change the flags, announce the
 * choice and close the screen, which in turn steers the next offline test. Logins are detected by
 * counting log lines before and after a step, since the log keeps growing during a test.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "net/NetworkErrorModel.h"
#include "net/NetworkErrorUI.h"
#include "net/NetworkErrorUICtrl.h"
#include "net/WeakNetworkCtrl.h"
#include "net/session/SessionFixture.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"

namespace {

using ProjectApp::CtrlMsg;
using QuorelCore::AppGlobal;

// The game up on a server address where nothing listens, so the player is never logged in
// unless a test says so; the network-error choice messages are recorded.
class NetworkErrorTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Start();
        weak = Ctrl<ProjectApp::WeakNetworkCtrl>("WeakNetworkCtrl");
        choice = Model<ProjectApp::NetworkErrorModel>("NetworkErrorModel");
        screens = UICtrl<ProjectApp::NetworkErrorUICtrl>("NetworkErrorUICtrl");
        ASSERT_NE(weak, nullptr);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(screens, nullptr);
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::WeakNetworkUI_Click, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                                              [this](const QuorelCore::Payload& payload) {
                                                  // The message has to carry a plain bool; any other
                                                  // payload type makes the cast throw.
                                                  clicks.push_back(std::any_cast<bool>(payload));
                                              }));
    }
    // IsConnectionLive is a global function pointer that SetLoggedIn replaces, so it must be put
    // back or later tests would see this test's login state.
    void TearDown() override { AppGlobal::IsConnectionLive = savedLive; }

    void SetLoggedIn(bool loggedIn) {
        // The unary plus turns each lambda into a plain function pointer. Without it the two
        // branches would be different closure types.
        AppGlobal::IsConnectionLive = loggedIn ? +[] { return true; } : +[] { return false; };
        AppGlobal::m_isLoginSucceed = loggedIn;
    }

    // Waits until the screen is open with its component built.
    bool ScreenUp() {
        // The screen can count as open before its component exists, and the tests reach straight
        // into baseUI for its children, so both are awaited.
        return RunUntil([this] { return IsOpen(screens) && screens->ui()->baseUI != nullptr; }, 5);
    }
    static void Click(Toolkit::Object* object) {
        ASSERT_NE(object, nullptr);
        object->DispatchEvent(Toolkit::EventType::Click);
    }

    ProjectApp::WeakNetworkCtrl* weak = nullptr;
    ProjectApp::NetworkErrorModel* choice = nullptr;
    ProjectApp::NetworkErrorUICtrl* screens = nullptr;
    std::vector<bool> clicks;
    // Read when the fixture is constructed, before SetUp or SetLoggedIn runs, so it holds the
    // value from before the test.
    bool (*savedLive)() = AppGlobal::IsConnectionLive;
};

struct OfflineCase {
    bool loggedIn;
    bool noLongerPrompt;
    bool strong;
    bool offline;
    bool opensScreen;
    bool startsLogin;
};

// A login settles it whatever the flags say. When offline, a player who still wants the question
// gets the screen; one who has silenced it gets a login if strong is set, and nothing at all if it
// is not.
TEST_F(NetworkErrorTest, TheOfflineTestFollowsThePlayersChoice) {
    const std::vector<OfflineCase> cases = {
        {true, false, true, false, false, false}, {true, true, true, false, false, false},
        {false, false, true, true, true, false},  {false, false, false, true, true, false},
        {false, true, true, true, false, true},   {false, true, false, true, false, false},
    };
    for (const OfflineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "loggedIn " << c.loggedIn << " noLongerPrompt "
                                        << c.noLongerPrompt << " strong " << c.strong);
        // Closes what the previous row may have opened, so that opensScreen speaks for this row
        // alone.
        screens->CloseUI({});
        SetLoggedIn(c.loggedIn);
        choice->isNoLongerPrompt = c.noLongerPrompt;
        choice->isStrongConnect = c.strong;
        const std::size_t logins = CountHead("[LoginCtrl]ConnectLogin");

        EXPECT_EQ(weak->IsOffline(), c.offline);

        EXPECT_EQ(IsOpen(screens), c.opensScreen);
        EXPECT_EQ(CountHead("[LoginCtrl]ConnectLogin") > logins, c.startsLogin);
    }
}

TEST_F(NetworkErrorTest, CoinChangesWhileDownOpenOneScreen) {
    SetLoggedIn(false);
    weak->IsOffline();
    ASSERT_TRUE(ScreenUp());
    const ProjectApp::NetworkErrorUI* first = screens->ui();

    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(weak->IsOffline());
        Run(0.1);
    }

    // The same object after three more offline tests means the open screen was kept, not closed
    // and built again.
    EXPECT_EQ(screens->ui(), first);
    EXPECT_TRUE(IsOpen(screens));
}

struct ControlCase {
    const char* button;
    // Empty when the button announces nothing, which differs from announcing false.
    std::optional<bool> choiceSent;
    bool strongAfter;
};

TEST_F(NetworkErrorTest, EachChoiceIsAnnouncedAndClosesTheScreen) {
    const std::vector<ControlCase> cases = {
        {"btn_reconnect", true, true},
        {"btn_noReconnect", false, false},
        {"btn_close", std::nullopt, true},
    };
    SetLoggedIn(false);
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Starts from true so that the "no" button has something to change, while closing the
        // screen is seen to leave the flag as it was.
        choice->isStrongConnect = true;
        clicks.clear();
        const std::size_t logins = CountHead("[LoginCtrl]ConnectLogin");
        weak->IsOffline();
        ASSERT_TRUE(ScreenUp());

        Click(screens->ui()->baseUI->GetChild(c.button));
        Run(0.1);

        EXPECT_FALSE(IsOpen(screens));
        EXPECT_EQ(choice->isStrongConnect, c.strongAfter);
        if (c.choiceSent) {
            EXPECT_EQ(clicks, std::vector<bool>{*c.choiceSent});
        } else {
            EXPECT_TRUE(clicks.empty());
        }
        // Only the reconnect choice, taken while offline, logs in again.
        EXPECT_EQ(CountHead("[LoginCtrl]ConnectLogin") > logins, c.choiceSent == true);
    }
}

TEST_F(NetworkErrorTest, TheToggleStopsTheQuestionUntilItIsClearedAgain) {
    SetLoggedIn(false);
    weak->IsOffline();
    ASSERT_TRUE(ScreenUp());
    Toolkit::Object* toggle = screens->ui()->baseUI->GetChild("btn_noLongerPrompt");

    Click(toggle);
    EXPECT_TRUE(choice->isNoLongerPrompt);
    EXPECT_TRUE(toggle->As<Toolkit::Button>()->Selected());
    EXPECT_TRUE(IsOpen(screens));
    Click(screens->ui()->baseUI->GetChild("btn_noReconnect"));
    Run(0.1);

    // The question is silenced and the "no" button has cleared the strong flag, so this offline
    // test has neither a screen to open nor a login to start.
    weak->IsOffline();
    Run(0.5);
    EXPECT_FALSE(IsOpen(screens));

    choice->isNoLongerPrompt = false;
    weak->IsOffline();
    ASSERT_TRUE(ScreenUp());
    // Fetched again because the screen was closed and reopened; the earlier pointer may belong to
    // a component that is gone.
    toggle = screens->ui()->baseUI->GetChild("btn_noLongerPrompt");
    EXPECT_FALSE(toggle->As<Toolkit::Button>()->Selected());
    // The first click sets the flag and the second clears it, so the button works in both
    // directions.
    Click(toggle);
    Click(toggle);
    EXPECT_FALSE(choice->isNoLongerPrompt);
}

}  // namespace
