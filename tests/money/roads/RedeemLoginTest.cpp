// The account screen of a gift card: the phone entry check, one request per opening with the
// confirmed number, the bindings, and the server's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiftShopFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/binders/MM502_redeem/com_coin.h"
#include "money/binders/MM502_redeem/com_login.h"
#include "money/roads/DiamondCardData.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "money/screens/RedeemLoginUIRealize.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::DiamondCardData;
using ProjectApp::RedeemLoginUICtrl;
using ProjectApp::UICtrlMsg;

// Drives a gift card's account screen from outside: a test opens it with a card, types into both
// entry fields, taps redeem, and then reads the recorded requests, the toasts and the screen's
// controls. Type and TapRedeem work on the open screen, so OpenWith has to run first. Bindings
// reach the screen as CtrlDispatcher messages and the server's answer comes through Reply. Both
// are judged by the same recordings as a tap, which is how a test tells who caused a request.
class RedeemLoginTest : public BrixelTest::GiftShopFixture {
  protected:
    static RedeemLoginUICtrl* Account() { return UICtrl<RedeemLoginUICtrl>("RedeemLoginUICtrl"); }
    void OpenWith(const DiamondCardData& card) {
        ToScreens(UICtrlMsg::C_OpenCashLoginUI, QuorelCore::Payload(card));
        Step(1.0);
        ASSERT_NE(Account()->ui(), nullptr);
    }
    void Type(const std::string& first, const std::string& second) {
        Account()->ui()->textp_email->SetText(first);
        Account()->ui()->textp_retype->SetText(second);
    }
    void TapRedeem() {
        Account()->ui()->btn_redeem->DispatchEvent(Toolkit::EventType::Click);
        Step(0.1);
    }
    // A window still held but marked isClose counts as closed, as do a missing controller and a
    // controller that holds nothing. HeldUI is read instead of ui() so that the closing state can
    // be seen.
    static bool WindowOpen() {
        auto* window = UICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl");
        return window != nullptr && window->HeldUI() != nullptr && !window->HeldUI()->isClose;
    }

    // The values come back in the assertions: 2 is the request's id, 1000 the text of text_coin,
    // and "USD" joined with 10 gives "USD10" on the card.
    const DiamondCardData card{2, "USD", "Amazon", 1000, 10, 0};
};

TEST_F(RedeemLoginTest, TheScreenShowsTheCardItsPriceAndProvider) {
    OpenWith(card);
    ProjectApp::RedeemLoginUIRealize* screen = Account()->ui();
    EXPECT_EQ(screen->ui->text_title->Text(), "Amazon");
    EXPECT_EQ(screen->ui->com_coin->text_coin->Text(), "1000");
    EXPECT_EQ(screen->com_card->text_cashNumber->Text(), "USD10");
    EXPECT_EQ(screen->com_card->cont_showStatus->SelectedPage(), "Amazon");
    EXPECT_TRUE(screen->btn_redeem->Opaque());
    EXPECT_EQ(screen->cont_showStatus->SelectedIndex(), 0) << "the package's default page";
}

TEST_F(RedeemLoginTest, TheEntryCheckGivesItsMessageAndOnlyTwoEqualNumbersSend) {
    struct Case {
        const char* first;
        const char* second;
        const char* toast;  // null: the request goes out
    };
    // The pairs fix the order of the checks. One empty entry is enough for the blank message,
    // while unequal entries give NOT EQUAL even when one is a mail address. Three spaces are not
    // blank but fail as a number. Nothing is trimmed, so " 0812" differs from "0812", yet a space
    // inside a number passes.
    const Case cases[] = {
        {"", "0812", "PHONE IS BLANK"},          {"0812", "", "PHONE IS BLANK"},
        {"a@b.co", "a@b.co", "PHONE NOT RIGHT"}, {"   ", "   ", "PHONE NOT RIGHT"},
        {"0812", "0813", "PHONE NOT EQUAL"},     {"0812", "a@b.co", "PHONE NOT EQUAL"},
        {" 0812", "0812", "PHONE NOT EQUAL"},    {"0812 345", "0812 345", nullptr},
    };
    for (const Case& c : cases) {
        // One opening sends at most one request, so each pair gets its own opening. The recordings
        // are cleared after it, which leaves only what the tap causes.
        OpenWith(card);
        toasts.clear();
        sent.clear();
        Type(c.first, c.second);
        TapRedeem();
        const auto redeems = SentOf("C2S_redeem");
        if (c.toast != nullptr) {
            EXPECT_EQ(toasts, (std::vector<std::string>{Lang(c.toast)}))
                << c.first << "|" << c.second;
            EXPECT_TRUE(redeems.empty()) << c.first << "|" << c.second;
            EXPECT_TRUE(Account()->ui()->btn_redeem->Opaque());
        } else {
            EXPECT_TRUE(toasts.empty());
            ASSERT_EQ(redeems.size(), 1u);
            EXPECT_EQ(redeems[0]["id"], 2);
            EXPECT_EQ(redeems[0]["mobile"], "0812 345") << "the typed, confirmed number";
            // The field named textp_email holds the number, which goes out as mobile; the address
            // in the request is taken from the settings and not from the screen.
            EXPECT_EQ(redeems[0]["redeem_email"], ProjectApp::Settings::Current().RedeemEmail);
            EXPECT_FALSE(Account()->ui()->btn_redeem->Opaque());
        }
        // The next pair needs a new opening, so the old screen gets a second to go away first.
        Account()->CloseUI({});
        Step(1.0);
    }
}

TEST_F(RedeemLoginTest, OneOpeningSendsOneRequestWhateverTapsAndBindingsFollow) {
    OpenWith(card);
    Type("0812", "0812");
    TapRedeem();
    TapRedeem();
    // After the two taps a finished binding is a third way to ask for the same card. The one
    // request of this opening is already used, so the count stays at 1.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindMobileFinish);
    Step(0.1);
    EXPECT_EQ(SentOf("C2S_redeem").size(), 1u);
    Account()->CloseUI({});
    Step(1.0);
    OpenWith(card);
    Type("0812", "0812");
    TapRedeem();
    // The recording is not cleared in this test, so 2 means one request from each opening.
    EXPECT_EQ(SentOf("C2S_redeem").size(), 2u) << "a new opening may send again";
}

TEST_F(RedeemLoginTest, ABindingSendsOnlyWhileOpenAndOnlyWhenTheEntriesPass) {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindMobileFinish);
    Step(0.1);
    EXPECT_TRUE(SentOf("C2S_redeem").empty()) << "closed";
    OpenWith(card);
    Type("0812", "0813");
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindLoginTokenFinish);
    Step(0.1);
    EXPECT_TRUE(SentOf("C2S_redeem").empty());
    EXPECT_TRUE(toasts.empty()) << "a binding shows no entry message";
    // The failed attempt must not use up the opening's single request: once the entries agree, the
    // same binding message sends it with the new number.
    Type("0813", "0813");
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindLoginTokenFinish);
    Step(0.1);
    ASSERT_EQ(SentOf("C2S_redeem").size(), 1u);
    EXPECT_EQ(SentOf("C2S_redeem")[0]["mobile"], "0813");
}

TEST_F(RedeemLoginTest, ARefusalToastsTheServersTextAndLeavesTheScreenOpenOnPageTwo) {
    OpenWith(card);
    Type("0812", "0812");
    TapRedeem();
    // The third argument is the reply's error text. It is toasted word for word, without a lookup
    // through Lang, and the controller moves from page 0 to page 2.
    Reply("S2C_redeem", "{}", "REDEEM REFUSED: the balance 10 does not cover 1000");
    ASSERT_NE(Account()->ui(), nullptr);
    EXPECT_EQ(Account()->ui()->cont_showStatus->SelectedIndex(), 2);
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"REDEEM REFUSED: the balance 10 does not cover 1000"}));
    EXPECT_FALSE(WindowOpen());
}

TEST_F(RedeemLoginTest, ASuccessShowsOneWindowWhoseOkClosesBothAndAsksForGiftsASecondLater) {
    OpenWith(card);
    Type("0812", "0812");
    TapRedeem();
    Reply("S2C_redeem", "{}");
    Step(0.5);
    ASSERT_TRUE(WindowOpen());
    // Other info requests may have gone out by now, so the check only demands that the latest one
    // is not for the gifts. Half a second after the answer is too early for it; at one and a half
    // seconds it must be there.
    EXPECT_TRUE(SentOf("C2S_info").empty() ||
                SentOf("C2S_info").back()["fields"] != QuorelCore::Json::array({"gifts"}));
    Step(1.0);
    const auto infos = SentOf("C2S_info");
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back()["fields"], QuorelCore::Json::array({"gifts"}));
    auto* window = UICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl");
    ASSERT_NE(window->ui(), nullptr);
    EXPECT_EQ(window->ui()->text_title->Text(), Lang("SUCCESS"));
    window->ui()->btn_positiveLarge->DispatchEvent(Toolkit::EventType::Click);
    Step(1.0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Account()->ui(), nullptr);
    EXPECT_FALSE(Account()->diamondCard) << "closing forgets the card";
}

TEST_F(RedeemLoginTest, AnAnswerWhileTheScreenIsClosedShowsNothing) {
    Reply("S2C_redeem", "{}", "REDEEM REFUSED: late");
    Reply("S2C_redeem", "{}");
    // A success asks for the gifts a second after the answer. Waiting longer than that makes the
    // empty C2S_info check below meaningful.
    Step(1.5);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(SentOf("C2S_info").empty());
}

}  // namespace
