/*
 * Tests the profile window: what it announces on opening and closing, what each list entry does,
 * and how it follows changes of account, gift switch and invite code while open. SetUp starts
 * recording the messages its entries lead to; a test then opens the profile by message and
 * compares heard and the host's calls with exact lists. Because heard keeps growing, tests clear
 * it before the step they judge. The last test walks back from the coin history to the profile and
 * on to the lobby.
 */
#include "shell/profile/ProfileUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "host/AndroidHost.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Personal.h"
#include "shell/MainUICtrl.h"
#include "shell/ShellScreenFixture.h"
#include "shell/profile/ProfileUICtrl.h"
#include "shell/ui/MM503_profile/btn_inviteCode.h"
#include "shell/ui/MM503_profile/com_profile.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::ProfileUICtrl;
using ProjectApp::UICtrlMsg;

// The profile opened from the lobby, with the messages of its roads recorded.
class ProfileUITest : public BrixelTest::ShellScreenFixture {
  protected:
    void SetUp() override {
        // The base has to go first: it launches the app, and adding the listeners only afterwards
        // keeps the messages of startup out of heard.
        ShellScreenFixture::SetUp();
        HearScreens({{UICtrlMsg::MM_TitleBarUI_SetStatus, "SetStatus"},
                     {UICtrlMsg::WaterMaskUI_Open, "WaterOpen"},
                     {UICtrlMsg::WaterMaskUI_Close, "WaterClose"},
                     {UICtrlMsg::C_OpenLoginUI, "OpenLogin"},
                     {UICtrlMsg::MM_BalanceUI_Open, "OpenBalance"},
                     {UICtrlMsg::C_OpenGiftWalletUI, "OpenGiftWallet"},
                     {UICtrlMsg::MM_SettingUI_Open, "OpenSetting"},
                     {UICtrlMsg::MM_MainUI_Open, "OpenMain"}});
    }

    static ProfileUICtrl* Profile() { return Ctrl<ProfileUICtrl>("ProfileUICtrl"); }
    // A window that exists but is not yet flagged isOpen, or is already flagged isClose, does not
    // count as open.
    static bool ProfileOpen() {
        return Profile()->ui() != nullptr && Profile()->ui()->isOpen && !Profile()->ui()->isClose;
    }
    void Open() {
        ToScreens(UICtrlMsg::MM_ProfileUI_Open);
        RunFrames(2);
        ASSERT_TRUE(ProfileOpen());
    }
    static UI::MM503_profile::com_profile* View() { return Profile()->ui()->ui; }
    static void ClickItem(Toolkit::List* list, int index) { Click(list->GetChildAt(index)); }
};

TEST_F(ProfileUITest, OpeningShowsTheBackButtonTheWatermarkAndTheInviteCodeOnce) {
    Open();
    // The comparison covers the order too: the title bar is set before the watermark opens.
    EXPECT_EQ(heard, (std::vector<std::string>{"SetStatus=1", "WaterOpen"}));
    ASSERT_NE(Profile()->ui()->mInviteCodeBtn, nullptr);
    EXPECT_EQ(Profile()->ui()->mInviteCodeBtn->text_content->Text(), "BRX42");

    heard.clear();
    ProjectApp::ProfileUI* before = Profile()->ui();
    ToScreens(UICtrlMsg::MM_ProfileUI_Open);
    RunFrames(1);
    // A second open message keeps the same window object and sends neither message again.
    EXPECT_EQ(Profile()->ui(), before);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ProfileUITest, ClosingTakesTheWatermarkAwayAndASecondCloseDoesNothing) {
    Open();
    heard.clear();
    ToScreens(UICtrlMsg::MM_ProfileUI_Close);
    // Both closes go out before a frame runs, so the second arrives right behind the first. A
    // single WaterClose shows that it did nothing.
    ToScreens(UICtrlMsg::MM_ProfileUI_Close);
    RunFrames(2);
    EXPECT_EQ(Profile()->ui(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"WaterClose"}));
}

// Every entry of the three lists by its index, with no account signed in and no phone bound.
TEST_F(ProfileUITest, ListEntriesActByTheirIndex) {
    // This answer decides the third user entry: signed out, it sends OpenLogin; under the host's
    // default of a signed-in account it sends nothing.
    Host::AndroidHost::Script().answers["vanto_firebaseIsLogin"] = false;
    struct Case {
        const char* list;
        int index;
        std::vector<std::string> heard;
        bool staysOpen;
        std::vector<std::string> copies;
        std::vector<std::string> mails;
    };
    // Empty braces demand that no message or call of that kind happened, so an entry that does too
    // much fails too. Reading {"news", 2}: the tap closes the profile, which removes the
    // watermark, then the title bar goes to state 1 and the gift wallet opens with payload 0.
    const Case cases[] = {
        {"user", 0, {}, true, {"BRX42|Copied"}, {}},
        {"user", 1, {}, true, {}, {}},
        {"user", 2, {"OpenLogin"}, true, {}, {}},
        {"user", 3, {}, true, {}, {}},
        {"user", 4, {}, true, {}, {}},
        // The opened screen sets the title bar to its profile state inside its open message.
        {"news", 0, {"WaterClose", "SetStatus=1", "OpenBalance"}, false, {}, {}},
        {"news", 1, {}, true, {}, {}},
        {"news", 2, {"WaterClose", "SetStatus=1", "OpenGiftWallet=0"}, false, {}, {}},
        {"support", 0, {}, true, {}, {""}},
        {"support", 1, {}, true, {}, {}},
        {"support", 2, {"OpenSetting"}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.index));
        Open();
        // Cleared after Open, so the SetStatus and WaterOpen of the opening are not counted for
        // the entry.
        heard.clear();
        Host::AndroidHost::ClearCalls();
        Toolkit::List* list = std::string(c.list) == "user"   ? View()->list_user
                              : std::string(c.list) == "news" ? View()->list_news
                                                              : View()->list_support;
        ClickItem(list, c.index);
        RunFrames(2);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(ProfileOpen(), c.staysOpen);
        EXPECT_EQ(HostCalls("vanto_copy"), c.copies);
        EXPECT_EQ(HostCalls("vanto_feedback"), c.mails);
        // Gives the next row a fresh window. Where the entry has already closed the profile this
        // is a second close, and a WaterClose it sends is wiped by the next row's clear.
        ToScreens(UICtrlMsg::MM_ProfileUI_Close);
        RunFrames(2);
    }
}

TEST_F(ProfileUITest, CopyingTheInviteCodeIsCounted) {
    Open();
    ClickItem(View()->list_user, ProjectApp::ProfileUI::UserCopyInviteCode);
    // The whole event list is compared and nothing was cleared since SetUp, so opening the profile
    // must not report an event of its own.
    EXPECT_EQ(HostCalls("vanto_onEvent"),
              (std::vector<std::string>{"invite_ui_invitecode_copy_btn_click"}));
}

TEST_F(ProfileUITest, WithoutAnAccountThePhoneEntryAsksForTheCheckWithABoundNumberNothing) {
    Host::AndroidHost::Script().answers["vanto_firebaseIsLogin"] = false;
    Open();
    EXPECT_TRUE(View()->btn_login->Visible());
    Log().Clear();
    ClickItem(View()->list_user, ProjectApp::ProfileUI::UserPhone);
    // The logged text means "verify the phone number"; it comes up while no number is bound.
    EXPECT_TRUE(Log().HasContaining("验证手机号"));

    // The number is bound while the profile is open and no message announces it, so the entry has
    // to look it up at the tap instead of keeping what it saw on opening.
    Info().infoData->personal = std::make_shared<ProjectApp::Protocol::Personal>();
    Info().infoData->personal->mobile = "+6281234";
    Log().Clear();
    ClickItem(View()->list_user, ProjectApp::ProfileUI::UserPhone);
    EXPECT_FALSE(Log().HasContaining("验证手机号"));
}

TEST_F(ProfileUITest, ASignedInAccountHidesTheSignInButtonAndItsEntryDoesNothing) {
    Open();  // The host reports a signed-in account by default.
    EXPECT_FALSE(View()->btn_login->Visible());
    heard.clear();
    ClickItem(View()->list_user, ProjectApp::ProfileUI::UserSignIn);
    // The hidden button gets the click event as well: neither the entry nor the button may send
    // OpenLogin for a signed-in account.
    Click(View()->btn_login);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ProfileUITest, TheMoneyEntriesFollowTheGiftSwitch) {
    // The fixture left the switch on, so it is turned off before opening to see the state the
    // window starts with.
    Info().basic().gifts_switch = false;
    Open();
    Toolkit::List* news = View()->list_news;
    EXPECT_TRUE(news->GetChildAt(0)->Visible());
    EXPECT_FALSE(news->GetChildAt(1)->Visible());
    EXPECT_FALSE(news->GetChildAt(2)->Visible());

    Info().basic().gifts_switch = true;
    // The message makes the open window read the switch again. No frame runs before the checks, so
    // the entries have to change during the dispatch itself.
    ToCtrls(CtrlMsg::Module_GiftSwitchChange);
    EXPECT_TRUE(news->GetChildAt(1)->Visible());
    EXPECT_TRUE(news->GetChildAt(2)->Visible());
}

TEST_F(ProfileUITest, NewInfoRefreshesTheInviteCodeAndTheSignInButton) {
    Open();
    Host::AndroidHost::Script().answers["vanto_firebaseIsLogin"] = false;
    // The profile opened with BRX42 and a hidden sign-in button. Both sources change beneath it,
    // and the one message below has to refresh both.
    ProjectApp::CommonGlobal::Instance()->LoginData()->invite_code = "NEW77";
    ToCtrls(CtrlMsg::Info_Updated);
    EXPECT_EQ(Profile()->ui()->mInviteCodeBtn->text_content->Text(), "NEW77");
    EXPECT_TRUE(View()->btn_login->Visible());
}

// The coin history, like every full screen reached from the profile, closes itself on back and
// reopens the profile; the profile's own back handler runs first and finds itself closed then.
TEST_F(ProfileUITest, BackFromACoinHistoryEndsOnTheProfileAndBackOnTheProfileOnTheLobby) {
    bool historyOpen = false;
    // A flag plays the part of the open coin history: this listener raises it, and the back
    // listener below lowers it.
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        UICtrlMsg::MM_BalanceUI_Open, QuorelCore::AppDispatcher::ListenerType::FromFunction(
                                          [&](const std::any&) { historyOpen = true; }));
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        CtrlMsg::MM_BackToMain,
        QuorelCore::AppDispatcher::ListenerType::FromFunction([&](const std::any&) {
            if (historyOpen) {
                // Lowered before the profile reopens, so the second back message finds no history
                // and is left to the profile.
                historyOpen = false;
                ToScreens(UICtrlMsg::MM_ProfileUI_Open);
            }
        }));
    // The lobby closes itself before it opens the profile.
    ToScreens(UICtrlMsg::MM_MainUI_Close);
    Open();
    ClickItem(View()->list_news, ProjectApp::ProfileUI::NewsCoinHistory);
    RunFrames(2);
    ASSERT_TRUE(historyOpen);
    ASSERT_FALSE(ProfileOpen());

    heard.clear();
    ToCtrls(CtrlMsg::MM_BackToMain);
    RunFrames(2);
    EXPECT_TRUE(ProfileOpen());
    // There is no WaterClose or OpenMain: the profile was shut when back arrived, so its own
    // handler had nothing to close.
    EXPECT_EQ(heard, (std::vector<std::string>{"SetStatus=1", "WaterOpen"}));

    heard.clear();
    ToCtrls(CtrlMsg::MM_BackToMain);
    RunFrames(2);
    EXPECT_FALSE(ProfileOpen());
    // The lobby hears its open message before this test's recorder does.
    EXPECT_EQ(heard, (std::vector<std::string>{"WaterClose", "SetStatus=0", "OpenMain"}));
    // OpenMain in heard proves only that the message went out. The lobby was closed at the start
    // of this test, so a window here shows that it acted on it.
    auto* lobby = Ctrl<ProjectApp::MainUICtrl>("MainUICtrl");
    EXPECT_NE(lobby->ui(), nullptr);
}

}  // namespace
