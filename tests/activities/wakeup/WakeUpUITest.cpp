/*
 * Runs the wake-up screen in a started game and checks it through the requests it sends, the
 * records it is given and the widgets that change. Opening it asks the server for the commission
 * list; info updates then refresh the figures and the free button, and a commission change fills
 * the friend rows. Info_Updated is dispatched here without data, so a test writes the shared info
 * record first and sends the message after. The remaining tests follow the buttons to the invite
 * and rules screens, and the two requests sent after a video.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/binders/C502_wakeUp/com_rulePop.h"
#include "activities/binders/C502_wakeUp/com_wakeUpItem.h"
#include "activities/invite/InviteFixture.h"
#include "activities/invite/InviteUICtrl.h"
#include "activities/wakeup/WakeUpRuleUI.h"
#include "activities/wakeup/WakeUpRuleUICtrl.h"
#include "activities/wakeup/WakeUpUI.h"
#include "activities/wakeup/WakeUpUICtrl.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace InviteTests {
namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using ProjectApp::WakeUpUI;
using ProjectApp::WakeUpUICtrl;
using QuorelCore::ModuleMgr;
namespace Protocol = ProjectApp::Protocol;

class WakeUpUITest : public InviteFixture {
  protected:
    static WakeUpUICtrl* Ctrl() {
        return ModuleMgr::Instance()->GetUICtrl<WakeUpUICtrl>("WakeUpUICtrl");
    }
    // Returns whatever the controller holds after the step, which can be null, so callers assert
    // the pointer before using it.
    WakeUpUI* OpenWakeUp() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenWakeUpUI);
        Step(0.1);
        return Ctrl()->ui();
    }
    static Protocol::WakeUpCommission Row(std::string nick, int32_t commission,
                                          std::map<std::string, int32_t> pending) {
        Protocol::WakeUpCommission row;
        // The uid is built before nick is moved from, because the string's content is unspecified
        // after the move.
        row.uid = "u-" + nick;
        row.nick = std::move(nick);
        row.commission = commission;
        // An empty map still makes a non-null pointer; a row with no map at all needs a reset
        // afterwards.
        row.pending_commission = std::make_shared<std::map<std::string, int32_t>>(pending);
        return row;
    }
    // The same list goes into the info record and into the payload, so a reader of either one sees
    // the same rows.
    void GiveRows(std::vector<Protocol::WakeUpCommission> rows) {
        auto list = std::make_shared<std::vector<Protocol::WakeUpCommission>>(std::move(rows));
        Info()->infoData->rank_commision = list;
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_RankCommissionChange,
                                                         QuorelCore::Payload(list));
    }
};

TEST_F(WakeUpUITest, OpeningAsksForTheCommissionListOnceAndShowsZerosBeforeAnyInfo) {
    Start();
    Info()->infoData->invite_wakeup.reset();
    // The game start asks for info of its own (the redeem-by-friends record): count from here.
    const int before = Sent("C2S_info");
    WakeUpUI* screen = OpenWakeUp();
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(1, Sent("C2S_info") - before);
    // The request names just this one field, so it does not ask for the rest of the user info.
    EXPECT_NE(std::string::npos, LastSent("C2S_info").find(R"("fields":["rank_commision"])"));
    for (Toolkit::TextField* text : {screen->text_allFriends, screen->text_activedNumber,
                                     screen->text_receivedReward, screen->text_pendingReward}) {
        EXPECT_EQ("0", text->Text());
    }
    EXPECT_FALSE(screen->btn_free->Touchable());
    EXPECT_EQ(0, screen->cont_friendIsNull->SelectedIndex()) << "noFriends";

    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenWakeUpUI);
    Step(0.1);
    EXPECT_EQ(screen, Ctrl()->ui());
    EXPECT_EQ(1, Sent("C2S_info") - before) << "no second request while open";
}

TEST_F(WakeUpUITest, TheFiguresAndTheFreeButtonFollowEachInfoUpdate) {
    Start();
    WakeUpUI* screen = OpenWakeUp();
    ASSERT_NE(nullptr, screen);
    // The button is free when a friend is inactive or commission is pending. 10 friends with 9
    // active leave 1 to wake, and 10 of 10 with 1 pending leave something to collect; all active
    // with nothing pending, or no friends at all, turn it off.
    const struct {
        int32_t count, active, pending;
        const char* inactive;
        bool free;
    } cases[] = {
        {10, 10, 0, "0", false},
        {10, 9, 0, "1", true},
        {10, 10, 1, "0", true},
        {0, 0, 0, "0", false},
    };
    for (const auto& c : cases) {
        Summary().count = c.count;
        Summary().active = c.active;
        Summary().pending = c.pending;
        Summary().total = 40;
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
        EXPECT_EQ(std::to_string(c.count), screen->text_allFriends->Text());
        EXPECT_EQ(c.inactive, screen->text_activedNumber->Text()) << c.count << "/" << c.active;
        EXPECT_EQ("40", screen->text_receivedReward->Text());
        EXPECT_EQ(std::to_string(c.pending), screen->text_pendingReward->Text());
        EXPECT_EQ(c.free, screen->btn_free->Touchable()) << c.count << "/" << c.active;
        EXPECT_EQ(!c.free, screen->btn_free->Grayed());
    }
    // The last case left the button off, so it is switched on by hand for the click to count.
    screen->btn_free->SetTouchable(true);
    screen->btn_free->FireClick();
    Step(0.2);
    EXPECT_EQ(1, CountNote("wakeUp_ui_wakeup_btn_click"));
    EXPECT_EQ(0, Sent("C2S_invite_wakeup")) << "the free button only counts";
}

TEST_F(WakeUpUITest, FriendRowsShowNameCommissionAndThePendingSum) {
    Start();
    WakeUpUI* screen = OpenWakeUp();
    ASSERT_NE(nullptr, screen);
    GiveRows({Row("Ayu", 12, {{"a", 3}, {"b", 4}}), Row("Budi", 0, {})});
    EXPECT_EQ(1, screen->cont_friendIsNull->SelectedIndex()) << "haveFriends";
    EXPECT_EQ(2, screen->list_friendList->NumItems());

    // The renderer is called directly on a loose cell, so the row texts can be checked without
    // relying on which cells the list itself has built.
    auto cell = UI::C502_wakeUp::com_wakeUpItem::CreateInstance();
    screen->WakeUpItemRenderList(0, *cell);
    EXPECT_EQ("Ayu", cell->text_playerName->Text());
    EXPECT_EQ("12", cell->text_total->Text());
    // The sum over the map, 3 + 4, is independent of the 12 shown as the total.
    EXPECT_EQ("7", cell->text_pending->Text());
    screen->WakeUpItemRenderList(1, *cell);
    EXPECT_EQ("Budi", cell->text_playerName->Text());
    EXPECT_EQ("0", cell->text_pending->Text()) << "an empty map";
    // Past the end the cell keeps what it showed.
    screen->WakeUpItemRenderList(2, *cell);
    EXPECT_EQ("Budi", cell->text_playerName->Text());

    // An empty list shows the no-friends page and leaves the row count.
    GiveRows({});
    EXPECT_EQ(0, screen->cont_friendIsNull->SelectedIndex());
    EXPECT_EQ(2, screen->list_friendList->NumItems());
}

TEST_F(WakeUpUITest, APendingSumBeyondTheIntegerRangeIsClamped) {
    // Each amount fits a 32-bit integer, but their sum of 4,000,000,000 does not. The adding must
    // therefore happen in a wider type and be cut to 2,147,483,647 at the end; a plain 32-bit sum
    // would overflow.
    Protocol::WakeUpCommission row = Row("Big", 0, {{"a", 2'000'000'000}, {"b", 2'000'000'000}});
    EXPECT_EQ(2'147'483'647, ProjectApp::WakeUpItemGCtrl::PendingSum(row));
    // A missing map counts the same as an empty one.
    row.pending_commission.reset();
    EXPECT_EQ(0, ProjectApp::WakeUpItemGCtrl::PendingSum(row));
}

TEST_F(WakeUpUITest, TheInviteButtonClosesThisScreenBeforeTheInviteScreenOpens) {
    Start();
    WakeUpUI* screen = OpenWakeUp();
    ASSERT_NE(nullptr, screen);
    // Starts as true, so the false expected below can only come from the listener having run and
    // found the screen closed.
    bool wakeUpOpenAtInvite = true;
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        UICtrlMsg::C_OpenInviteUI, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                                       [&wakeUpOpenAtInvite](const QuorelCore::Payload&) {
                                           // Sampled while the invite message is being delivered;
                                           // a look after the step could not tell which of the two
                                           // happened first.
                                           wakeUpOpenAtInvite = Ctrl()->IsOpen();
                                       }));
    screen->btn_invited->FireClick();
    Step(0.2);
    EXPECT_EQ(1, Count(uiMsgs, UICtrlMsg::C_OpenInviteUI));
    EXPECT_FALSE(wakeUpOpenAtInvite);
    EXPECT_NE(nullptr,
              ModuleMgr::Instance()->GetUICtrl<ProjectApp::InviteUICtrl>("InviteUICtrl")->ui());
}

TEST_F(WakeUpUITest, TheHelpButtonOpensTheRulesWhichTheirButtonCloses) {
    Start();
    WakeUpUI* screen = OpenWakeUp();
    ASSERT_NE(nullptr, screen);
    screen->btn_needHelp->FireClick();
    Step(0.2);
    auto* rules =
        ModuleMgr::Instance()->GetUICtrl<ProjectApp::WakeUpRuleUICtrl>("WakeUpRuleUICtrl");
    // HeldUI is cast down to the concrete popup, and a wrong type gives null here, so the
    // assertion below covers both a missing and a different screen.
    auto* popup = dynamic_cast<ProjectApp::WakeUpRuleUI*>(rules->HeldUI());
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_NE("", popup->com_rulePop->rtext_ruleContent->Text()) << "the package's rules";
    popup->btn_close->FireClick();
    Step(0.2);
    EXPECT_EQ(nullptr, rules->HeldUI());
    EXPECT_NE(nullptr, Ctrl()->ui()) << "the wake-up screen stays";
}

TEST_F(WakeUpUITest, AVideoWakesUpAndCollectsAndTheCollectCountsOnlyWithCommissionPending) {
    Start();
    // The argument decides: false sends nothing, while true sends the wake-up and then the collect
    // request.
    Ctrl()->PlayVedio(false);
    EXPECT_EQ(0, Sent("C2S_invite_wakeup"));
    Ctrl()->PlayVedio(true);
    // Checked before indexing, because size() - 2 is unsigned and would wrap round with fewer than
    // two messages.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ("C2S_invite_wakeup", sent[sent.size() - 2].first);
    EXPECT_EQ("C2S_invite_wakeup_collect", sent.back().first);

    // Two replies that must not be counted: a successful one with nothing pending, and a refused
    // one with 5 pending.
    Summary().pending = 0;
    Reply("S2C_invite_wakeup_collect", "{}");
    Summary().pending = 5;
    Reply("S2C_invite_wakeup_collect", "{}", "NOT NOW");
    EXPECT_EQ(0, CountNote("wakeUp_ui_wakeup_btn_click_success"));
    // Pending is still 5 here. The wake-up reply and the collect reply together must add exactly
    // one note, so a count on both would fail.
    Reply("S2C_invite_wakeup", "{}");
    Reply("S2C_invite_wakeup_collect", "{}");
    EXPECT_EQ(1, CountNote("wakeUp_ui_wakeup_btn_click_success"));
}

}  // namespace
}  // namespace InviteTests
