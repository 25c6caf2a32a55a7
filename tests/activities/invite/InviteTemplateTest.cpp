// The invite template page: the login's facts at once, the server's count on its reply, the
// code entry while the player is not invited, the five buttons, and the gift switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/invite/InviteConfigData.h"
#include "activities/invite/InviteInfoData.h"
#include "activities/invite/InviteTemplate.h"
#include "activities/invite/MmInviteCtrl.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/storage/Resources.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/pages/GiftPagesFixture.h"
#include "net/protocol/Conf.h"
#include "net/protocol/Personal.h"
#include "util/text/TextFormat.h"

namespace {

using ProjectApp::InviteTemplate;
using ProjectApp::MmInviteCtrl;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;

// Builds on the gift pages' fixture, which supplies the logged-in player, the recorded requests
// and the native calls. What is added here is a known invite configuration and a settable invited
// flag. Tests change either one before they open the page, because the page reads them as it
// opens.
class InviteTemplateTest : public BrixelTest::GiftPagesFixture {
  protected:
    void SetUp() override {
        // The base set-up has to come first: the lines below write into login()->loginData->conf,
        // and SetInvited into info()->infoData.
        GiftPagesFixture::SetUp();
        auto invite = std::make_shared<ProjectApp::Protocol::ConfigInvite>();
        // The two coin amounts differ so that a text reading the wrong field fails: credit 300 is
        // expected in "You will get +300 coins", invited_credit 100 in the friend's and the
        // entry's texts.
        invite->credit = 300;
        invite->USD = 0.5;
        invite->invited_credit = 100;
        login()->loginData->conf->invite = invite;
        SetInvited(0);
    }
    void SetInvited(int32_t invited) {
        // Taken by reference, so a profile made here is stored in the info data itself. Without
        // the null check a test that had dropped the profile could not set the flag again.
        auto& personal = info()->infoData->personal;
        if (!personal) {
            personal = std::make_shared<ProjectApp::Protocol::Personal>();
        }
        personal->invited = invited;
    }
    Engine::SceneObject* OpenInvite() { return Open("Prefab/Invite/InvitePrefab"); }
    static bool Shown(Engine::SceneObject* page, std::string_view path) {
        return Part(page, path)->ActiveSelf();
    }
    // The qualified call is needed. This function hides the base template of the same name, so a
    // plain Ctrl<MmInviteCtrl>(...) would find only this one, which takes no template argument.
    static MmInviteCtrl* Ctrl() { return GiftShopFixture::Ctrl<MmInviteCtrl>("MmInviteCtrl"); }
};

TEST_F(InviteTemplateTest, TheLoginsFactsFillTheTextsAtOnceAndTheReplyTheFriendCount) {
    Engine::SceneObject* page = OpenInvite();
    // Opening the page sends exactly one request, and it names only the "invite" part. The texts
    // checked next are already there before any reply, except for the friend count, which stays
    // empty.
    ASSERT_EQ(SentOf("C2S_info").size(), 1u);
    EXPECT_EQ(SentOf("C2S_info")[0]["fields"], Json::array({"invite"}));
    EXPECT_EQ(TextOf(page, "Content/Code/Text"), "BRX42");
    EXPECT_EQ(TextOf(page, "Content/Link/Text"), "");
    EXPECT_EQ(TextOf(page, "Content/BeInviteCoins"), "You will get +300 coins");
    EXPECT_EQ(TextOf(page, "Content/InviteCoins"),
              "You friend will get +100 coins with your invitation code.");
    EXPECT_EQ(TextOf(page, "Content/Entry/Coins"), "Input referral code to get 100 coins.");
    EXPECT_EQ(TextOf(page, "Content/Friends"), "");

    Reply("S2C_info", R"({"invite":{"code":"BRX42","count":3,"credit":900}})");
    EXPECT_EQ(TextOf(page, "Content/Friends"),
              "You have 3 invited friends Get 900 coins from them!");
    // A refused reply, one without the part, and wrong payloads change nothing.
    Reply("S2C_info", R"({"invite":{"count":5,"credit":1}})", "ERR");
    Reply("S2C_info", R"({"gifts":[]})");
    // Emptied so that the two log lines expected below can come only from the three messages that
    // follow, not from the replies above.
    Log().Clear();
    // An int where the invite info belongs, then a string and an empty payload where the
    // configuration belongs. Each wrong type has to be logged and dropped without touching the
    // texts.
    ToScreens(UICtrlMsg::UpdateUI_InviteInfo, QuorelCore::Payload(5));
    ToScreens(UICtrlMsg::UpdateUI_InviteConfig, QuorelCore::Payload(std::string("X")));
    ToScreens(UICtrlMsg::UpdateUI_InviteConfig);
    Step(0.1);
    EXPECT_TRUE(Log().Has(std::string(InviteTemplate::BadInfo)));
    EXPECT_TRUE(Log().Has(std::string(InviteTemplate::BadConfig)));
    EXPECT_EQ(TextOf(page, "Content/Friends"),
              "You have 3 invited friends Get 900 coins from them!");
    EXPECT_EQ(TextOf(page, "Content/Code/Text"), "BRX42");
}

TEST_F(InviteTemplateTest, WithoutTheInviteConfigurationTheRewardsReadZero) {
    // Removed before opening, since the page takes its rewards from the configuration as it opens.
    login()->loginData->conf->invite = nullptr;
    Engine::SceneObject* page = OpenInvite();
    EXPECT_EQ(TextOf(page, "Content/BeInviteCoins"), "You will get +0 coins");
    EXPECT_EQ(TextOf(page, "Content/Entry/Coins"), "Input referral code to get 0 coins.");
}

// The entry shows only for a player the cached info calls not invited; missing info counts as
// invited.
TEST_F(InviteTemplateTest, TheCodeEntryShowsOnlyWhileThePlayerIsNotInvited) {
    struct Case {
        const char* what;
        int32_t invited;
        bool dropPersonal;
        bool entry;
    };
    for (const Case c : {Case{"not invited", 0, false, true}, Case{"invited", 1, false, false},
                         Case{"no profile", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        SetInvited(c.invited);
        if (c.dropPersonal) {
            info()->infoData->personal = nullptr;
        }
        // The controller's answer is the exact opposite of the entry's visibility. With the
        // profile dropped, isInvited() gives true although SetInvited(0) ran just before, so the
        // entry stays hidden.
        EXPECT_EQ(Ctrl()->isInvited(), !c.entry);
        Engine::SceneObject* page = OpenInvite();
        EXPECT_EQ(Shown(page, "Content/Entry"), c.entry);
        // Closes this round's page, so the next case opens one that reads the changed flag instead
        // of finding the old page.
        ToScreens(UICtrlMsg::UpdateUI_CloseAllMmPage);
        Step(0.1);
    }
}

// Only a non-blank entry goes, exactly as typed; the answer hides the entry or toasts a failure.
TEST_F(InviteTemplateTest, TheGetButtonSendsTheCodeAsTypedAndTheAnswerDecides) {
    Engine::SceneObject* page = OpenInvite();
    // Nothing, spaces and a tab all count as blank. The check after the loop covers all three
    // presses, because no request may have gone out by then.
    for (const char* blank : {"", "   ", "\t"}) {
        Type(page, "Content/Entry/Input", blank);
        Press(page, "Content/Entry/GetBtn");
    }
    EXPECT_TRUE(SentOf("C2S_invited").empty());
    Type(page, "Content/Entry/Input", " FRIEND7 ");
    Press(page, "Content/Entry/GetBtn");
    ASSERT_EQ(SentOf("C2S_invited").size(), 1u);
    EXPECT_EQ(SentOf("C2S_invited")[0]["code"], " FRIEND7 ");

    // Three failures in a row, each giving one toast: an accepted reply that says invited 0, a
    // status message holding the int 1 instead of a bool, and a refused reply whose data says
    // invited 1. The error outweighs the data in the last one, and the entry stays visible after
    // all three.
    Reply("S2C_invited", R"({"invited":0,"credit":0})");
    Log().Clear();
    ToScreens(UICtrlMsg::UpdateUI_BeInviteStatus, QuorelCore::Payload(1));
    Step(0.1);
    EXPECT_TRUE(Log().Has(std::string(InviteTemplate::BadStatus)));
    Reply("S2C_invited", R"({"invited":1,"credit":100})", "INVITE CODE UNKNOWN");
    EXPECT_EQ(native.toasts,
              (std::vector<std::string>{Lang("Failed..."), Lang("Failed..."), Lang("Failed...")}));
    EXPECT_TRUE(Shown(page, "Content/Entry"));

    // Drops the three failure toasts so that the success toast can be counted alone.
    native.toasts.clear();
    Reply("S2C_invited", R"({"invited":1,"credit":100})");
    EXPECT_FALSE(Shown(page, "Content/Entry"));
    ASSERT_EQ(native.toasts.size(), 1u);
    EXPECT_EQ(native.toasts[0],
              QuorelCore::TextFormat::Of(Lang("Get {0} coins by invitation"), 100));
}

// The accepted-code toast needs the configuration record; the entry hides anyway.
TEST_F(InviteTemplateTest, AnAcceptedCodeBeforeAnyConfigurationHidesTheEntryWithoutAToast) {
    // Instantiated directly, not through OpenInvite, so that no frame runs between creation and
    // the status message. That leaves the page listening with config() still empty.
    Engine::SceneObject* page = Engine::Resources::Instantiate(
        "Prefab/Invite/InvitePrefab", ProjectApp::MmUIToolCtrl::Instance()->MmRootUI());
    ASSERT_NE(page, nullptr);
    auto* invite = page->GetComponent<InviteTemplate>();
    // Before its first frame the page listens but has asked for nothing.
    ToScreens(UICtrlMsg::UpdateUI_BeInviteStatus, QuorelCore::Payload(true));
    EXPECT_FALSE(invite->config().has_value());
    EXPECT_FALSE(Shown(page, "Content/Entry"));
    EXPECT_TRUE(native.toasts.empty());
    // Nor do the copy and share buttons do anything yet.
    invite->OnCopyInviteCodeBtnClick();
    invite->OnCopyInviteLinkBtnClick();
    invite->OnInviteFriendsBtnClick();
    EXPECT_TRUE(native.copies.empty());
    EXPECT_TRUE(native.shares.empty());
}

TEST_F(InviteTemplateTest, CopyAndShareHandOnTheHeldCodeAndLink) {
    Engine::SceneObject* page = OpenInvite();
    Press(page, "Content/Code/CopyBtn");
    Press(page, "Content/Link/CopyBtn");
    // Each record is the copied text, a bar and the toast text. This login's link is empty, so the
    // second record starts with the bar: the button still copies and toasts.
    EXPECT_EQ(native.copies, (std::vector<std::string>{"BRX42|Copy Success", "|Copy Success"}));
    Press(page, "Content/InviteFriendsBtn");
    ASSERT_EQ(native.shares.size(), 1u);
    EXPECT_NE(native.shares[0].find("BRX42"), std::string::npos);
}

TEST_F(InviteTemplateTest, TheRedeemButtonFollowsTheGiftSwitchAndWaitsForTheLogin) {
    // Set before opening, because the page takes its first button state from the cached switch.
    // Later changes reach it through UpdateUI_GiftSwitch.
    info()->basic().gifts_switch = false;
    Engine::SceneObject* page = OpenInvite();
    EXPECT_FALSE(Shown(page, "Content/RedeemBtn"));
    ToScreens(UICtrlMsg::UpdateUI_GiftSwitch, QuorelCore::Payload(true));
    Step(0.1);
    EXPECT_TRUE(Shown(page, "Content/RedeemBtn"));
    // A switch message without a payload counts as off, so the button that was just shown hides
    // again.
    ToScreens(UICtrlMsg::UpdateUI_GiftSwitch);
    Step(0.1);
    EXPECT_FALSE(Shown(page, "Content/RedeemBtn"));
    ToScreens(UICtrlMsg::UpdateUI_GiftSwitch, QuorelCore::Payload(true));
    Step(0.1);

    ProjectApp::MmGlobalCtrl* global = ProjectApp::MmGlobalCtrl::instance();
    ASSERT_NE(global, nullptr);
    // The button is visible here, and only the login flag holds the press back. The page opens
    // under the invite page as its child, and the single C2S_gift_country at the end shows that
    // the refused press sent nothing.
    global->isLoginSuccess = false;
    Press(page, "Content/RedeemBtn");
    EXPECT_EQ(page->FindChild("RedeemPrefab(Clone)"), nullptr);
    global->isLoginSuccess = true;
    Press(page, "Content/RedeemBtn");
    EXPECT_NE(page->FindChild("RedeemPrefab(Clone)"), nullptr);
    EXPECT_EQ(SentOf("C2S_gift_country").size(), 1u);
}

// A hidden page hears nothing; shown again, it listens again.
TEST_F(InviteTemplateTest, ThePageListensOnlyWhileEnabled) {
    Engine::SceneObject* page = OpenInvite();
    page->SetActive(false);
    // The same reply goes out twice, once hidden and once shown, so the only difference between
    // the two results is whether the page is enabled.
    Reply("S2C_info", R"({"invite":{"count":4,"credit":40}})");
    EXPECT_EQ(TextOf(page, "Content/Friends"), "");
    page->SetActive(true);
    Reply("S2C_info", R"({"invite":{"count":4,"credit":40}})");
    EXPECT_EQ(TextOf(page, "Content/Friends"),
              "You have 4 invited friends Get 40 coins from them!");
}

}  // namespace
