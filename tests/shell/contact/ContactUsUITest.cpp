/*
 * Tests the contact window: when a new day opens it unasked, what its buttons ask of the host, and
 * how it closes and reopens. Messages open and close it through its controller, and taps are read
 * back as calls on the simulated host or as log lines. The helpers fetch the window from the
 * controller at each use, so they follow a reopened one.
 */
#include "shell/contact/ContactUsUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/Settings.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "native/Channel.h"
#include "net/protocol/Invite.h"
#include "shell/ShellScreenFixture.h"
#include "shell/contact/ContactUsUICtrl.h"
#include "shell/ui/MM307_contactUs/com_contactUs.h"
#include "support/RecordingChannel.h"
#include "toolkit/Button.h"

namespace {

using ProjectApp::ContactUsUICtrl;
using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;

class ContactUsUITest : public BrixelTest::ShellScreenFixture {
  protected:
    static ContactUsUICtrl* Contact() { return Ctrl<ContactUsUICtrl>("ContactUsUICtrl"); }
    // The pointer alone is not enough: a window the controller still holds but that is flagged
    // isClose counts as shut.
    static bool ContactOpen() { return Contact()->ui() != nullptr && !Contact()->ui()->isClose; }
    void Open() {
        ToScreens(UICtrlMsg::MM_ContactUsUI_Open);
        RunFrames(2);
        // ASSERT macros return from the enclosing function, so a failure here ends Open but not
        // the test that called it.
        ASSERT_TRUE(ContactOpen());
        ASSERT_NE(Contact()->ui()->ui, nullptr);
    }
    static UI::MM307_contactUs::com_contactUs* View() { return Contact()->ui()->ui; }
    // Replaces the whole invite_wakeup record, so nothing of an earlier summary remains. Call it
    // before the new day message that is to read the count.
    static void SetSummary(int32_t count) {
        auto wakeup = std::make_shared<ProjectApp::Protocol::InviteWakeup>();
        wakeup->summary = std::make_shared<ProjectApp::Protocol::InviteWakeup_summary>();
        wakeup->summary->count = count;
        Info().infoData->invite_wakeup = wakeup;
    }
};

TEST_F(ContactUsUITest, ANewDayOpensTheWindowFromFiveHundredFriends) {
    // The rows fix the limit as inclusive: 499 stays shut, 500 and 501 open. The 0 row follows two
    // openings, so it also shows that no earlier window is left over.
    for (auto [count, opens] : {std::pair{499, false}, {500, true}, {501, true}, {0, false}}) {
        SCOPED_TRACE(count);
        SetSummary(count);
        ToCtrls(CtrlMsg::MM_NewDayStart);
        RunFrames(2);
        EXPECT_EQ(ContactOpen(), opens);
        // Sent after every row, even where nothing opened, so a close on a shut window has to be
        // harmless. The 30 frames let the closing finish before the next row.
        ToScreens(UICtrlMsg::MM_ContactUsUI_Close);
        RunFrames(30);
    }
}

TEST_F(ContactUsUITest, ANewDayWhileTheWindowIsOpenKeepsThatWindow) {
    // 800 is over the limit of 500, so the new day does have cause to open a window and must still
    // keep the present one.
    SetSummary(800);
    Open();
    ProjectApp::ContactUsUI* before = Contact()->ui();
    ToCtrls(CtrlMsg::MM_NewDayStart);
    RunFrames(2);
    EXPECT_EQ(Contact()->ui(), before);
}

TEST_F(ContactUsUITest, UserInfoWithoutASummaryLeavesTheWindowShut) {
    Info().infoData->invite_wakeup = nullptr;
    ToCtrls(CtrlMsg::MM_NewDayStart);
    RunFrames(2);
    EXPECT_FALSE(ContactOpen());
    // The missing summary is reported under the controller's own tag; the log line shows that the
    // message was handled and not just lost.
    EXPECT_TRUE(Log().HasContaining("[ContactUsUICtrl]"));
}

// The address and number are the build's settings; both messengers copy the same number, and
// the window stays open after every button but the close button.
TEST_F(ContactUsUITest, ButtonsShowAndUseTheContactSettings) {
    const std::string email = ProjectApp::Settings::Current().ContactEmail;
    const std::string phone = ProjectApp::Settings::Current().ContactPhone;
    ASSERT_FALSE(email.empty());
    ASSERT_FALSE(phone.empty());
    Open();
    EXPECT_EQ(View()->btn_email->Title(), email);
    EXPECT_EQ(View()->btn_line->Title(), phone);
    EXPECT_EQ(View()->btn_whatsApp->Title(), phone);

    Click(View()->btn_line);
    Click(View()->btn_whatsApp);
    Click(View()->btn_email);
    // Each messenger tap makes one copy call with the number and the notice text; the mail tap
    // goes through another host method with the address alone.
    EXPECT_EQ(HostCalls("vanto_copy"),
              (std::vector<std::string>{phone + "|Copied", phone + "|Copied"}));
    EXPECT_EQ(HostCalls("vanto_feedback"), (std::vector<std::string>{email}));
    RunFrames(2);
    EXPECT_TRUE(ContactOpen());

    Click(View()->btn_close);
    RunFrames(30);
    EXPECT_FALSE(ContactOpen());
}

TEST_F(ContactUsUITest, AReopenedWindowCopiesOncePerTap) {
    Open();
    Click(View()->btn_close);
    RunFrames(30);
    Open();
    Click(View()->btn_line);
    // The calls are not cleared between the two openings, and only one tap was made. Click
    // handlers added a second time on reopening would give 2 here.
    EXPECT_EQ(HostCalls("vanto_copy").size(), 1u);
}

TEST_F(ContactUsUITest, OffAndroidTheMailButtonOpensNothing) {
    std::vector<std::string> events;
    // Takes the place of the fixture's Android channel before the window opens, so the mail tap
    // ends in the logged error and no host call.
    QuorelCore::Channel::Init(std::make_shared<BrixelTest::RecordingChannel>(events));
    Open();
    Click(View()->btn_email);
    EXPECT_TRUE(HostCalls("vanto_feedback").empty());
    EXPECT_TRUE(Log().HasContaining("[ChannelMgr]MMContactUs error: mailbox:"));
}

}  // namespace
