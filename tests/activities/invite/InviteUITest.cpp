/*
 * Opens the invite screen through its UI message and checks what it shows, what its buttons send,
 * and how it handles the answer to an entered code. Requests, counters, toasts and bus messages
 * are recorded by the fixture, and the tests count them. An entered code follows one path: a hold
 * on the coin counter, the C2S_invited request, the reply, the reward window, the coin flight, and
 * last the BeInvited message with the release of the counter. Where the path breaks off at a
 * failed send or a bad reply, the counter must still be released.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "InviteFixture.h"
#include "activities/binders/MM501_invite/com_invite.h"
#include "activities/binders/MM501_invite/com_inviteCode.h"
#include "activities/binders/MM501_invite/com_invitedReward.h"
#include "activities/invite/InviteUI.h"
#include "activities/invite/InviteUICtrl.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace InviteTests {
namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::InviteUI;
using ProjectApp::InviteUICtrl;
using ProjectApp::UICtrlMsg;
using QuorelCore::ModuleMgr;

// Reaches the controller and the reward window by their registered names in the module manager.
// Each test calls Start() first and sets up its login data before opening the screen, because the
// texts are filled from it on opening.
class InviteUITest : public InviteFixture {
  protected:
    static InviteUICtrl* Ctrl() {
        return ModuleMgr::Instance()->GetUICtrl<InviteUICtrl>("InviteUICtrl");
    }
    static ProjectApp::CommonCongratulationUICtrl* Window() {
        return ModuleMgr::Instance()->GetUICtrl<ProjectApp::CommonCongratulationUICtrl>(
            "CommonCongratulationUICtrl");
    }
    // Returns the controller's current screen, which is null if none opened, so callers assert on
    // it before use.
    InviteUI* OpenInvite() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenInviteUI);
        Step(0.1);
        return Ctrl()->ui();
    }
    // Types a code and presses the be-invited button.
    void Enter(InviteUI& screen, const std::string& code) {
        screen.input_inviteCode->SetText(code);
        screen.btn_beinvited->FireClick();
        // The step gives the click time to take effect before the caller looks at the recorded
        // requests and messages.
        Step(0.2);
    }
};

TEST_F(InviteUITest, TheScreenShowsTheCodeLinkRewardsAndFriends) {
    Start();
    Summary().count = 3;
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("BRX42", screen->text_invitationCode->Text());
    EXPECT_EQ("https://brixel.test/i?c=BRX42", screen->text_invitationLink->Text());
    // Three amounts are kept apart here: 500 for entering a code, 1000 for each friend, and 3000
    // as the total, which is 3 friends at 1000 each.
    EXPECT_EQ("BE  INVITED + 500", screen->btn_beinvited->Title());
    EXPECT_EQ("3", *screen->text_info->Var("friendNumber"));
    EXPECT_EQ("3000", *screen->text_info->Var("inviteRewards"));
    EXPECT_EQ("1000", *screen->com_invite->text_inviteReward->Var("inviteReward"));
    EXPECT_EQ("500",
              *screen->com_invite->com_invitedReward->text_beInvited1->Var("beInvitedReward"));
    EXPECT_EQ("500", *screen->com_invite->text_beInvited2->Var("beInvitedReward"));
    EXPECT_EQ(0, screen->com_invite->cont_status->SelectedIndex()) << "not invited yet";
    ASSERT_EQ(1, Count(uiMsgs, UICtrlMsg::MM_TitleBarUI_SetStatus));
    // Reading front() also fixes the order: the first recorded UI message must carry an int32_t,
    // or the cast throws and the test fails.
    EXPECT_EQ(1, std::any_cast<int32_t>(uiMsgs.front().second));

    // A second open message changes nothing.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenInviteUI);
    Step(0.1);
    EXPECT_EQ(screen, Ctrl()->ui());
    EXPECT_EQ(1, Count(uiMsgs, UICtrlMsg::MM_TitleBarUI_SetStatus));
}

TEST_F(InviteUITest, TheContactButtonShowsFromFiveHundredFriendsOnEveryInfoUpdate) {
    Start();
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    // 499 and 500 are the two sides of the limit. Going back to 0 shows that the button hides
    // again, so its visibility follows the current count and is not kept once reached.
    for (const auto& [friends, shown] : {std::pair{499, false}, {500, true}, {0, false}}) {
        Summary().count = friends;
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
        EXPECT_EQ(shown, screen->btn_contactUs->Visible()) << friends;
        EXPECT_EQ(std::to_string(friends), *screen->text_info->Var("friendNumber"));
    }
}

TEST_F(InviteUITest, WithoutInvitationSettingsTheRewardsReadZero) {
    Start();
    // Reset after Start(), which supplies the login data, and before opening, when the rewards are
    // read. All of them must fall back to 0 without the settings.
    Login()->loginData->conf->invite.reset();
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("BE  INVITED + 0", screen->btn_beinvited->Title());
    EXPECT_EQ("0", *screen->com_invite->text_inviteReward->Var("inviteReward"));
    EXPECT_EQ("0", *screen->text_info->Var("inviteRewards"));
    EXPECT_EQ("0", *screen->text_info->Var("friendNumber")) << "no user info summary yet";
}

TEST_F(InviteUITest, TheCodeAndLinkComponentsCopyAndShareSendsTheCode) {
    Start();
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    screen->btn_invitationCode->DispatchEvent(Toolkit::EventType::Click);
    screen->btn_invitationLink->DispatchEvent(Toolkit::EventType::Click);
    // The whole list is compared, so each click must make its copy first and its counter event
    // second, and nothing else may have been noted since the start.
    EXPECT_EQ((std::vector<std::string>{"copy:BRX42", "invite_ui_invitecode_copy_btn_click",
                                        "copy:https://brixel.test/i?c=BRX42",
                                        "invite_ui_invite_link_copy_btn_click"}),
              notes);
    screen->btn_shareInvited->FireClick();
    Step(0.2);
    EXPECT_EQ(1, CountNote("share sheet"));
    EXPECT_EQ(1, CountNote("invite_ui_distribution_btn_get_click"));
    screen->btn_contactUs->FireClick();
    Step(0.2);
    EXPECT_EQ(1, Count(uiMsgs, UICtrlMsg::MM_ContactUsUI_Open));
}

TEST_F(InviteUITest, AnEmptyCodeIsRefusedHereAndASpacedCodeIsSentAsTyped) {
    Start();
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    // The refusal happens before the hold. A hold sent for a code that never leaves would have no
    // reply to end it.
    Enter(*screen, "");
    EXPECT_EQ(0, Sent("C2S_invited"));
    EXPECT_EQ(1, CountNote("toast:InvInvitation code error..."));
    EXPECT_EQ(1, CountNote("invite_ui_invite_link_input_btn_click")) << "counted even when empty";
    EXPECT_EQ(0, Count(ctrlMsgs, CtrlMsg::MM_AutoUpdateCredit)) << "no hold without a request";

    // Inner and outer spaces stay in the request. Unlike the empty code this one goes out, and the
    // counter message with false is the hold that a later true has to end.
    Enter(*screen, " AB12 ");
    ASSERT_EQ(1, Sent("C2S_invited"));
    EXPECT_NE(std::string::npos, LastSent("C2S_invited").find(R"("code":" AB12 ")"));
    EXPECT_EQ(2, CountNote("invite_ui_invite_link_input_btn_click"));
    ASSERT_EQ(1, Count(ctrlMsgs, CtrlMsg::MM_AutoUpdateCredit));
    EXPECT_FALSE(std::any_cast<bool>(ctrlMsgs.back().second)) << "the coin counter is held";
}

TEST_F(InviteUITest, ARequestThatCannotBeSentReleasesTheCoinCounterAtOnce) {
    Start();
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    // Makes the send fail. Two counter messages are then expected from one press: false for the
    // hold and true for the release, the latter without waiting for a reply that cannot come.
    sendWorks = false;
    Enter(*screen, "AB12");
    ASSERT_EQ(2, Count(ctrlMsgs, CtrlMsg::MM_AutoUpdateCredit));
    EXPECT_TRUE(std::any_cast<bool>(ctrlMsgs.back().second));
    EXPECT_TRUE(Log().Has("[InviteUICtrl]C2S_invited could not be sent"));
}

TEST_F(InviteUITest, RefusedAndMalformedRepliesToastAndReleaseTheCounter) {
    Start();
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    // Three ways for an answer to be unusable: an error text, missing data without an error, and
    // an accepted answer with a negative credit.
    const struct {
        const char* data;
        const char* err;
    } cases[] = {
        {"null", "INVITE CODE UNKNOWN"},
        {"null", ""},
        {R"({"invited":1,"credit":-5})", ""},
    };
    // Counts the rounds, and so the toasts expected so far: one for each bad reply, since the
    // notes are not cleared between rounds.
    int released = 0;
    for (const auto& c : cases) {
        Enter(*screen, "AB12");
        Reply("S2C_invited", c.data, c.err);
        ++released;
        // Each Enter puts a new hold at the end of the messages, so a true in last place proves
        // that this round's reply released it.
        EXPECT_TRUE(std::any_cast<bool>(ctrlMsgs.back().second)) << c.data << c.err;
        EXPECT_EQ(released, CountNote("toast:InvInvitation code error..."));
        // The window passes if it was never made or if the one still held is marked closed.
        EXPECT_FALSE(Window()->HeldUI() != nullptr && !Window()->HeldUI()->isClose);
    }
    EXPECT_EQ(0, Count(ctrlMsgs, CtrlMsg::BeInvited));
}

TEST_F(InviteUITest, AnAcceptedCodeFliesItsCoinsThenTheStatusTurnsInvited) {
    Start();
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    Enter(*screen, "AB12");
    Reply("S2C_invited", R"({"invited":1,"credit":500})");
    ASSERT_NE(nullptr, Window()->ui()) << "the reward window";
    EXPECT_EQ(1, CountNote("invite_ui_invite_link_input_success"));
    EXPECT_EQ("500", Window()->ui()->text_reward->Text());
    // The reply alone does not change the page. The status waits for the coins to land, so it is
    // checked here and again after the flight.
    EXPECT_EQ(0, screen->com_invite->cont_status->SelectedIndex()) << "not before the flight";

    // Both presses come before any time passes, so the second one meets a flight that is already
    // under way and must not start another.
    Window()->ui()->btn_first->FireClick();
    Window()->ui()->btn_first->FireClick();
    Step(0.1);
    EXPECT_EQ(0, Count(ctrlMsgs, CtrlMsg::BeInvited));
    // Waits for the flight in quarter seconds, at most 40 of them or 10 seconds, and stops as soon
    // as BeInvited arrives. A flight that never ends then fails the next check instead of hanging
    // the test.
    for (int i = 0; i < 40 && Count(ctrlMsgs, CtrlMsg::BeInvited) == 0; ++i) {
        Step(0.25);
    }
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::BeInvited)) << "one flight for two presses";
    // The stored login data is changed along with the screen, which is what lets a screen opened
    // later show the invited page.
    EXPECT_EQ(1, Login()->loginData->personal->invited);
    EXPECT_EQ(1, screen->com_invite->cont_status->SelectedIndex());
    EXPECT_TRUE(std::any_cast<bool>(ctrlMsgs.back().second)) << "the coin counter released";
    EXPECT_EQ(nullptr, Window()->ui()) << "the reward window closed";
}

TEST_F(InviteUITest, AReplyWhileClosedIsIgnoredByTheScreen) {
    Start();
    // No screen is open, so neither the success nor the refusal below may bring up a window or a
    // toast.
    Reply("S2C_invited", R"({"invited":1,"credit":500})");
    EXPECT_EQ(nullptr, Window()->ui());
    EXPECT_EQ(0, CountNote("toast:InvInvitation code error..."));
    Reply("S2C_invited", "null", "ALREADY INVITED");
    EXPECT_EQ(0, CountNote("toast:InvInvitation code error..."));
}

TEST_F(InviteUITest, BackToMainClosesAnOpenScreenAndOpensTheLobbyOnlyThen) {
    Start();
    // The first message finds no screen and must not open the lobby. The second, sent with the
    // screen open, closes it and opens the lobby once.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackToMain);
    EXPECT_EQ(0, Count(uiMsgs, UICtrlMsg::MM_MainUI_Open));
    ASSERT_NE(nullptr, OpenInvite());
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackToMain);
    EXPECT_EQ(nullptr, Ctrl()->ui());
    EXPECT_EQ(1, Count(uiMsgs, UICtrlMsg::MM_MainUI_Open));
}

TEST_F(InviteUITest, AnInvitedPlayerSeesTheInvitedPage) {
    Start();
    // The flag is set before opening, so the page starts at status 1 with no code entered and no
    // BeInvited message.
    Login()->loginData->personal = std::make_shared<ProjectApp::Protocol::Personal>();
    Login()->loginData->personal->invited = 1;
    InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1, screen->com_invite->cont_status->SelectedIndex());
}

}  // namespace
}  // namespace InviteTests
