// The e-wallet order screens: items by row type and state, the per-frame countdowns and sliders,
// the tap rules and their toasts, the phone screen's checks and its order's answers, the
// confirmation, the history and the help.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "GiftShopFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/Preferences.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/PpCardVOModel.h"
#include "money/binders/MM512_PaypleRedeem/btn_redeem.h"
#include "money/binders/MM512_PaypleRedeem/com_balance.h"
#include "money/binders/MM512_PaypleRedeem/com_balanceItem.h"
#include "money/binders/MM512_PaypleRedeem/com_congratulations.h"
#include "money/binders/MM512_PaypleRedeem/com_help.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleInputEmail.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleRedeem.h"
#include "money/binders/MM512_PaypleRedeem/videoSlider.h"
#include "money/model/MMCtrl.h"
#include "money/screens/PaypleBalanceUI.h"
#include "money/screens/PaypleBalanceUICtrl.h"
#include "money/screens/PaypleCongratulationsUI.h"
#include "money/screens/PaypleCongratulationsUICtrl.h"
#include "money/screens/PaypleHelpUI.h"
#include "money/screens/PaypleHelpUICtrl.h"
#include "money/screens/PaypleInputEmailUI.h"
#include "money/screens/PaypleInputEmailUICtrl.h"
#include "money/screens/PaypleRedeemUI.h"
#include "money/screens/PaypleRedeemUICtrl.h"
#include "net/protocol/Basic.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace {

using ProjectApp::MMCtrl;
using ProjectApp::PaypleRedeemUI;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using ProjectApp::Data::PaypalRedeemData;
using UI::MM512_PaypleRedeem::btn_redeem;

// Seconds in a day: 4 * Day is 345600, which still fits the order's 32-bit time.
constexpr int64_t Day = 86400;
// Serves as the lookup key itself, so its wording, colour tags and the two spaces after "Watch"
// all count.
const std::string Unplaced = "You Must Watch  [color=#FFFC00]{0}[/color] videos to activate order";

// A text as the language table shows it (the fixture's gift country speaks Indonesian).
std::string Tr(std::string_view key) {
    return ProjectApp::LanguageCtrl::Instance()->Get(key);
}

// Builds the expected text from the translation rather than the key: MustWatch(30) puts "30" where
// "{0}" stood. A translation without "{0}" would make replace throw std::out_of_range, because
// find then returns npos.
std::string MustWatch(int needed) {
    std::string text = Tr(Unplaced);
    return text.replace(text.find("{0}"), 3, std::to_string(needed));
}

// Gives each test a fresh order list with one unplaced order per table row, in table order. One
// index therefore names the row, its order and its item in the list. Tests change the orders
// directly, then let a redraw or a frame bring the change to the screen.
class PaypleScreensTest : public BrixelTest::GiftShopFixture {
  protected:
    void SetUp() override {
        GiftShopFixture::SetUp();
        auto& orders = Orders();
        // Orders left in the preferences would shift the indexes, so the list is emptied before it
        // is filled from the table.
        orders.clear();
        for (const auto& row : ProjectApp::Data::PpCardVOModel::Instance()->GetVOList()) {
            orders.push_back(MMCtrl::NewRedeemData(row));
        }
        // The item test expects different icon pages for row type 0 and for another type, and
        // takes them from rows 0 and 1. A fatal failure here keeps the test body from running
        // against an unsuitable table.
        ASSERT_GE(orders.size(), 2u);
        ASSERT_EQ(RowType(0), 0);
        ASSERT_NE(RowType(1), 0);
        SetBalance(0);
    }
    // Returns the stored list by reference, so edits reach the data the screens read. Adding an
    // order may move the elements, so don't push while holding a reference or pointer to one of
    // them.
    static std::vector<PaypalRedeemData>& Orders() {
        return *ProjectApp::PreferencesMgr::Instance()->Get(PreferencesField::paypalRedeemDataList);
    }
    static int32_t RowType(size_t i) {
        return ProjectApp::Data::PpCardVOModel::Instance()->GetVOList()[i].type;
    }
    // Replaces the whole coin record, so its other fields go back to their defaults. It tells no
    // screen: an open list needs Redraw() before its balance text is compared.
    void SetBalance(float dollars) {
        info()->basic().SPEC_COIN = std::make_shared<ProjectApp::Protocol::SPEC_COIN_Basic>();
        info()->basic().SPEC_COIN->PP = dollars;
    }
    // The controller can be asked while its screen is closed; ui() is then null. The helpers that
    // reach into ui() need the screen open first.
    static ProjectApp::PaypleRedeemUICtrl* ListCtrl() {
        return UICtrl<ProjectApp::PaypleRedeemUICtrl>("PaypleRedeemUICtrl");
    }
    static ProjectApp::PaypleInputEmailUICtrl* PhoneCtrl() {
        return UICtrl<ProjectApp::PaypleInputEmailUICtrl>("PaypleInputEmailUICtrl");
    }
    static ProjectApp::PaypleCongratulationsUICtrl* ConfirmCtrl() {
        return UICtrl<ProjectApp::PaypleCongratulationsUICtrl>("PaypleCongratulationsUICtrl");
    }
    // The short step gives the screen time to appear before its ui is checked. ASSERT_NE needs a
    // function that returns void, so this helper can't hand back the screen.
    void OpenList() {
        ToScreens(UICtrlMsg::PaypleRedeemUI_Open);
        Step(0.3);
        ASSERT_NE(ListCtrl()->ui(), nullptr);
    }
    // Needs the list open. The cast gives null when the child is of another class.
    static btn_redeem* Item(int i) {
        return dynamic_cast<btn_redeem*>(ListCtrl()->ui()->ui->redeemList->GetChildAt(i));
    }
    // The list and the phone screen both answer this message by reading the orders again, which is
    // how a test shows data it has changed by hand.
    static void Redraw() {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Module_UpdatePPK);
    }
    // An order placed earlier, in the given state.
    static void Place(PaypalRedeemData& order, int32_t state) {
        // An iconType of 1 marks the order as placed, while 0 is the unplaced state a new order
        // starts in. The fixed redeemTime matters to the history, which leaves out an order that
        // has only a number.
        order.iconType = 1;
        order.finishTask = state;
        order.email = "0899";
        order.redeemTime = "2026/05/31 12:00:00";
    }
    // Sets the balance to exactly the order's reward before the tap: equality is enough for the
    // cash check, and a smaller balance would toast instead of opening the phone screen.
    void OpenPhone(size_t order) {
        SetBalance(Orders()[order].reward);
        OpenList();
        Item(static_cast<int>(order))->DispatchEvent(Toolkit::EventType::Click);
        Step(0.5);
        ASSERT_NE(PhoneCtrl()->ui(), nullptr);
    }
    static UI::MM512_PaypleRedeem::com_paypleInputEmail* Phone() { return PhoneCtrl()->ui()->ui; }
    static void Type(const std::string& first, const std::string& second) {
        Phone()->emailInput->SetText(first);
        Phone()->emailInputAgain->SetText(second);
    }
    // Hands the click to the button object itself, not to a point on the screen, so a test can tap
    // again while an answer is awaited.
    static void TapOk() { Phone()->btn_ok->DispatchEvent(Toolkit::EventType::Click); }
};

// Draws two orders in several states and compares each item with a table. The cases reuse the same
// two orders, so each one sets the type, the state and the counters its state reads.
TEST_F(PaypleScreensTest, ItemsShowTheirRowTypeAndState) {
    struct Case {
        size_t order;
        int32_t iconType;
        int32_t state;
        int32_t watched;  // of the state the description reads
        int32_t needed;
        // The page is 0 for row type 0 or 2 for the other type, plus the order's iconType: order 1
        // when placed gives 2 + 1 = 3.
        int iconPage;
        // Sending and Failure show page 2; the unplaced, Processing and Pending cases stay on page
        // 0.
        int finishPage;
        const char* stateText;  // null: an unplaced order sets none
        const Engine::Color* colour;
        // Null where the state has no closing message; Sending and Failure each have their own.
        const char* complate;
        std::string desc;
    };
    const char* sent =
        "Your Money has transferred to your Dana Account.Please Check In your Dana Account to get "
        "them.";
    const char* failed = "The order failed because of some reasons.";
    // Expected as soon as the watched count reaches the need: 40 of 40 and 21 of 20 give this
    // text, while 29 of 30 still asks for videos.
    const std::string done = Tr("Mission completed! Please wait for the countdown.");
    const Case cases[] = {
        {0, 0, MMCtrl::StateNone, 0, 30, 0, 0, nullptr, nullptr, nullptr, MustWatch(30)},
        {1, 0, MMCtrl::StateNone, 40, 40, 2, 0, nullptr, nullptr, nullptr, done},
        {0, 1, MMCtrl::StateProcessing, 5, 20, 1, 0, "Processing", &PaypleRedeemUI::Green, nullptr,
         MustWatch(20)},
        {1, 1, MMCtrl::StateProcessing, 21, 20, 3, 0, "Processing", &PaypleRedeemUI::Green, nullptr,
         done},
        {0, 1, MMCtrl::StatePending, 29, 30, 1, 0, "Pending", &PaypleRedeemUI::Yellow, nullptr,
         MustWatch(30)},
        {1, 1, MMCtrl::StateSending, 40, 40, 3, 2, "Sending", &PaypleRedeemUI::Green, sent, done},
        {0, 1, MMCtrl::StateFailure, 1, 30, 1, 2, "Failure", &PaypleRedeemUI::Red, failed,
         MustWatch(30)},
    };
    OpenList();
    for (const Case& c : cases) {
        PaypalRedeemData& order = Orders()[c.order];
        order.iconType = c.iconType;
        order.finishTask = c.state;
        // Processing has its own pair of counters and the other states read the pending pair, the
        // unplaced state included. Filling the wrong pair would leave the description on old
        // numbers.
        if (c.state == MMCtrl::StateProcessing) {
            order.processing_videoCount = c.watched;
            order.processing_vedioCountByVo = c.needed;
        } else {
            order.pending_videoCount = c.watched;
            order.pending_vedioCountByVo = c.needed;
        }
        Redraw();
        // Looked up after the redraw, so the checks can't hold an item from before it.
        btn_redeem* item = Item(static_cast<int>(c.order));
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(std::to_string(c.order) + " state " + std::to_string(c.state));
        EXPECT_EQ(item->iconType->SelectedIndex(), c.iconPage);
        EXPECT_EQ(item->finishTask->SelectedIndex(), c.finishPage);
        // For an unplaced order nothing is compared, because the item may still carry whatever
        // text and colour it had.
        if (c.stateText != nullptr) {
            EXPECT_EQ(item->state->Text(), Tr(c.stateText));
            EXPECT_TRUE(item->img_cai->Color() == *c.colour);
        }
        if (c.complate != nullptr) {
            EXPECT_EQ(item->complate->Text(), Tr(c.complate));
        }
        EXPECT_EQ(item->paypleDesc->Text(), c.desc);
        // The expected amount comes from the same formatter the screens use, so this checks where
        // the amount is placed and not how it is rounded.
        const std::string digits = MMCtrl::GetString(order.reward);
        EXPECT_EQ(item->redeemValue->Text(), "[size=40]Rp" + digits + "[/size]");
        EXPECT_EQ(item->paypleValue->Text(), digits);
    }
    EXPECT_EQ(ListCtrl()->ui()->ui->redeemList->NumChildren(), static_cast<int>(Orders().size()));
}

TEST_F(PaypleScreensTest, TheListShowsTheBalanceAndSkipsOrdersPastTheTable) {
    SetBalance(2.5f);
    // This order's index lies past the last table row, so it has no row to draw from and the list
    // must come out one item shorter than the orders. No reference to an order is held here, so
    // the push is harmless.
    Orders().push_back(PaypalRedeemData{});
    OpenList();
    EXPECT_EQ(ListCtrl()->ui()->ui->paypleValue->Text(), "Rp" + MMCtrl::GetString(2.5));
    EXPECT_EQ(ListCtrl()->ui()->ui->redeemList->NumChildren(),
              static_cast<int>(Orders().size()) - 1);
    // The balance line follows the same message as the items, without the list being opened again.
    SetBalance(3.0f);
    Redraw();
    EXPECT_EQ(ListCtrl()->ui()->ui->paypleValue->Text(), "Rp" + MMCtrl::GetString(3.0));
}

// Uses one Processing order and one Sending order, first with the clock running and then by
// calling the frame update directly.
TEST_F(PaypleScreensTest, CountdownsAndSlidersFollowTheLiveOrdersEveryFrame) {
    PaypalRedeemData& live = Orders()[0];
    Place(live, MMCtrl::StateProcessing);
    live.processing_vedioCountByVo = 20;
    live.processing_videoCount = 7;
    PaypalRedeemData& over = Orders()[1];
    Place(over, MMCtrl::StateSending);
    // A text left on a sent order must not reach its item, which is checked below to be empty.
    over.timeText = "00:00:01";
    OpenList();
    Step(0.1);
    btn_redeem* item = Item(0);
    ASSERT_FALSE(live.timeText.empty()) << "the money controller's clock writes the text";
    EXPECT_EQ(item->timeValue->Text(), live.timeText);
    // The item has two countdown fields and both receive the same text.
    EXPECT_EQ(item->pendingTime->Text(), live.timeText);
    EXPECT_EQ(item->videoSlider->Max(), 20);
    EXPECT_EQ(item->videoSlider->Value(), 7);
    EXPECT_EQ(item->videoSlider->sliderProgress->Text(), "7/20");
    EXPECT_TRUE(item->time->Visible());
    EXPECT_EQ(Item(1)->timeValue->Text(), "") << "a sent order shows no countdown";

    // The clock moves on without a redraw of the list.
    const std::string first = live.timeText;
    // More than one second passes, so a text that counts seconds has to change. The item pointer
    // from before is kept on purpose: the same item must update.
    Step(1.1);
    EXPECT_NE(live.timeText, first);
    EXPECT_EQ(item->timeValue->Text(), live.timeText);

    // The frame's own steps, without the clock's tick in between.
    auto* list = ListCtrl()->ui();
    // The slider's text and value part ways past the need: 25 of 20 reads "20/20", but the value
    // stays 25.
    live.processing_videoCount = 25;
    // Exactly four days, 345600 seconds, already hides the Processing countdown, so the limit
    // itself counts as over.
    live.time = static_cast<int32_t>(4 * Day);
    list->UpdateTimer();
    EXPECT_EQ(item->videoSlider->sliderProgress->Text(), "20/20") << "clamped to the need";
    EXPECT_EQ(item->videoSlider->Value(), 25);
    EXPECT_FALSE(item->time->Visible()) << "Processing lasts four days";

    // The state alone moves the slider to the pending pair, from "20/20" to "3/30". The time is
    // still 345600, yet the countdown returns because the Pending limit lies further off.
    live.finishTask = MMCtrl::StatePending;
    live.pending_vedioCountByVo = 30;
    live.pending_videoCount = 3;
    list->UpdateTimer();
    EXPECT_EQ(item->videoSlider->sliderProgress->Text(), "3/30");
    EXPECT_TRUE(item->time->Visible()) << "Pending lasts longer than four days";
}

// Taps the first order in each state and checks which screen opens or which toast explains the
// refusal. Pending and Failure do neither, even with 99 videos watched.
TEST_F(PaypleScreensTest, TapsOpenTheOrderScreensOrToastWhy) {
    struct Case {
        const char* name;
        int32_t iconType;
        int32_t state;
        int32_t watched;
        // Only the unplaced cases depend on the cash. The finished Processing order opens its
        // confirmation although the balance is one short, and the unfinished one is refused
        // although the balance is enough.
        bool enoughCash;
        bool phone;
        bool confirmation;
        const char* toast;
    };
    const Case cases[] = {
        {"unplaced, short of cash", 0, MMCtrl::StateNone, 0, false, false, false,
         "No Enough Moneys!"},
        {"unplaced", 0, MMCtrl::StateNone, 0, true, true, false, nullptr},
        {"processing, videos done", 1, MMCtrl::StateProcessing, 20, false, false, true, nullptr},
        {"processing, videos short", 1, MMCtrl::StateProcessing, 19, true, false, false,
         "Not watching enough videos!"},
        {"pending", 1, MMCtrl::StatePending, 99, true, false, false, nullptr},
        {"failure", 1, MMCtrl::StateFailure, 99, true, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaypalRedeemData& order = Orders()[0];
        order.iconType = c.iconType;
        order.finishTask = c.state;
        order.processing_vedioCountByVo = 20;
        // A Processing order at 20 of 20 goes through and at 19 of 20 is refused, so reaching the
        // need is sufficient.
        order.processing_videoCount = c.watched;
        SetBalance(c.enoughCash ? order.reward : order.reward - 1);
        OpenList();
        // Cleared just before the tap, so the comparison below sees this tap's toasts alone.
        toasts.clear();
        Item(0)->DispatchEvent(Toolkit::EventType::Click);
        Step(0.5);
        EXPECT_EQ(PhoneCtrl()->ui() != nullptr, c.phone);
        EXPECT_EQ(ConfirmCtrl()->ui() != nullptr, c.confirmation);
        if (c.phone || c.confirmation) {
            auto* about = c.phone ? PhoneCtrl()->redeemData() : ConfirmCtrl()->redeemData();
            // Compares addresses: the screen must hold the stored order itself, since a copy would
            // miss later changes to its state and clock.
            EXPECT_EQ(about, &order);
        }
        EXPECT_EQ(toasts, c.toast != nullptr ? std::vector<std::string>{Tr(c.toast)}
                                             : std::vector<std::string>{});
        // Both screens are told to close whichever one opened, and the longer step lets them go,
        // so the next case's null checks aren't met by a leftover screen.
        ToScreens(UICtrlMsg::PaypleInputEmailUI_Close);
        ToScreens(UICtrlMsg::PaypleCongratulationsUI_Close);
        Step(0.6);
    }
}

TEST_F(PaypleScreensTest, TheListButtonsOpenTheHistoryAndCloseTheList) {
    OpenList();
    ListCtrl()->ui()->ui->btn_data->DispatchEvent(Toolkit::EventType::Click);
    Step(0.5);
    EXPECT_NE(UICtrl<ProjectApp::PaypleBalanceUICtrl>("PaypleBalanceUICtrl")->ui(), nullptr);
    // The list is still open beneath the history, so its own button can be reached and closes it.
    ListCtrl()->ui()->ui->btn_return->DispatchEvent(Toolkit::EventType::Click);
    Step(0.5);
    EXPECT_EQ(ListCtrl()->ui(), nullptr);
}

// Pins which complaint wins when several apply. "a@b" against two spaces is "not right" though the
// two also differ, while "0899" against "a@b" is "not equal". Two spaces don't count as blank.
TEST_F(PaypleScreensTest, RefusedNumbersToastOnceAndSendNothing) {
    struct Case {
        const char* first;
        const char* second;
        const char* toast;
    };
    const Case cases[] = {
        {"", "0899", "PHONE IS BLANK"},     {"0899", "", "PHONE IS BLANK"},
        {"a@b", "  ", "PHONE NOT RIGHT"},   {"0899", "0898", "PHONE NOT EQUAL"},
        {"0899", "a@b", "PHONE NOT EQUAL"}, {"a@b", "a@b", "PHONE NOT RIGHT"},
    };
    OpenPhone(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second);
        // With the toasts emptied per case, comparing against a one-element list also proves that
        // the toast came once.
        toasts.clear();
        Type(c.first, c.second);
        TapOk();
        Step(0.1);
        EXPECT_EQ(toasts, std::vector<std::string>{Tr(c.toast)});
        EXPECT_TRUE(Phone()->btn_ok->Opaque()) << "the button catches taps again";
        EXPECT_NE(PhoneCtrl()->ui(), nullptr);
    }
    // Checked after all the refusals on the same open screen: none of them sent a request or set
    // the redeem flag.
    EXPECT_TRUE(SentOf("C2S_redeem_spec_coin").empty());
    EXPECT_FALSE(ProjectApp::PreferencesMgr::Instance()->isRedeem());
}

// Follows one order from the typed number through the request and the answer to the confirmation,
// checking at each stage what has changed and what must not have changed yet.
TEST_F(PaypleScreensTest, AnAcceptedNumberSendsOnceAndTheAcceptancePlacesAndConfirms) {
    OpenPhone(0);
    const PaypalRedeemData& order = Orders()[0];
    EXPECT_EQ(Phone()->paypalValue->Text(), "Rp" + MMCtrl::GetString(order.reward));
    // Counts the redraw messages from here on, so the one that follows the close can be told apart
    // later.
    int redraws = 0;
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        ProjectApp::CtrlMsg::Module_UpdatePPK,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&redraws](const QuorelCore::Payload&) { ++redraws; }));
    Type("0899123", "0899123");
    // No step runs between the two taps, so the second arrives before any answer could.
    TapOk();
    TapOk();
    Step(0.1);
    const auto sent = SentOf("C2S_redeem_spec_coin");
    ASSERT_EQ(sent.size(), 1u) << "a second tap while the answer waits sends nothing";
    EXPECT_FLOAT_EQ(sent[0]["amount"].get<float>(), order.reward);
    EXPECT_EQ(sent[0]["mobile"], "0899123");
    EXPECT_EQ(sent[0]["item_id"], order.id);
    EXPECT_EQ(sent[0]["redeem_type"], "PP");
    // The redeem flag is set by sending, whereas the order's own fields wait for the answer.
    EXPECT_TRUE(ProjectApp::PreferencesMgr::Instance()->isRedeem());
    EXPECT_EQ(order.iconType, 0) << "placed only on the acceptance";
    EXPECT_FALSE(Phone()->btn_ok->Opaque());

    // The answer carries no amount or id. Without an error text it counts as accepted and applies
    // to the waiting order.
    Reply("S2C_redeem_spec_coin", "{}");
    Step(0.1);
    EXPECT_EQ(order.iconType, 1);
    EXPECT_EQ(order.finishTask, MMCtrl::StateProcessing);
    // The order keeps the phone number in its email field.
    EXPECT_EQ(order.email, "0899123");
    EXPECT_EQ(PhoneCtrl()->ui(), nullptr);
    ASSERT_NE(ConfirmCtrl()->ui(), nullptr);
    EXPECT_EQ(ConfirmCtrl()->redeemData(), &order);
    EXPECT_TRUE(ProjectApp::PreferencesMgr::Instance()->hasRedeemPaypal());
    // Taken once the screen has closed, so earlier redraws don't count. The next 0.7 seconds cover
    // the half-second delay and must bring exactly one more.
    const int atClose = redraws;
    Step(0.7);
    EXPECT_EQ(redraws, atClose + 1) << "the list redraws half a second after the close";
}

TEST_F(PaypleScreensTest, ARefusalLeavesTheOrderUnplacedAndTheNumberMaySendAgain) {
    OpenPhone(1);
    Type("0899", "0899");
    TapOk();
    Step(0.1);
    // The third argument is the error text; it alone makes this a refusal, as the body is the same
    // as for an acceptance.
    Reply("S2C_redeem_spec_coin", "{}", "CASH-OUT REFUSED: balance");
    Step(0.1);
    const PaypalRedeemData& order = Orders()[1];
    EXPECT_EQ(order.iconType, 0);
    EXPECT_EQ(order.finishTask, MMCtrl::StateNone);
    ASSERT_NE(PhoneCtrl()->ui(), nullptr) << "the phone screen stays";
    EXPECT_EQ(ConfirmCtrl()->ui(), nullptr);
    EXPECT_TRUE(Phone()->btn_ok->Opaque());
    EXPECT_FALSE(ProjectApp::PreferencesMgr::Instance()->hasRedeemPaypal());
    // The numbers aren't typed again: the open screen still holds them, so one tap makes the
    // second request.
    TapOk();
    Step(0.1);
    EXPECT_EQ(SentOf("C2S_redeem_spec_coin").size(), 2u);
}

// The order's wait ended with the connection; a PayPal card of the same id now waits. The phone
// screen reads its own road's wait: the order no longer waits, so the number may go again.
TEST_F(PaypleScreensTest, APayPalCardsWaitOfTheSameIdIsNotTheOrdersWait) {
    OpenPhone(0);
    const PaypalRedeemData& order = Orders()[0];
    Type("0899123", "0899123");
    TapOk();
    Step(0.1);
    ASSERT_FALSE(Phone()->btn_ok->Opaque());
    // Losing the connection ends the order's wait, which leaves the id free for the card's wait
    // begun next.
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::WebSocketServer_Disconnect);
    // Called with the id alone this starts a PpCard wait, as the checks below show. Waits are told
    // apart by kind and id together, so equal ids don't block each other.
    ASSERT_TRUE(MMCtrl::Instance()->BeginCashOut(order.id));
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Module_UpdatePPK);
    Step(0.1);
    EXPECT_TRUE(Phone()->btn_ok->Opaque()) << "the unplaced order may be sent again";
    EXPECT_TRUE(MMCtrl::Instance()->IsCashOutWaiting(MMCtrl::CashOutKind::PpCard, order.id));
    EXPECT_FALSE(MMCtrl::Instance()->IsCashOutWaiting(MMCtrl::CashOutKind::Order, order.id));
}

TEST_F(PaypleScreensTest, TheConfirmationShowsTheAmountAndFollowsTheOrdersClock) {
    PaypalRedeemData& order = Orders()[0];
    Place(order, MMCtrl::StateProcessing);
    // The payload carries a pointer to the stored order, so the confirmation sees later edits to
    // it.
    ToScreens(UICtrlMsg::PaypleCongratulationsUI_Open, QuorelCore::Payload(&order));
    Step(0.3);
    // Written after the step, because the running clock could replace it. From here UpdateTimer()
    // is called by hand and no frame comes between the edit and the check.
    order.timeText = "01:00:00";
    ASSERT_NE(ConfirmCtrl()->ui(), nullptr);
    auto* ui = ConfirmCtrl()->ui()->ui;
    const std::string digits = MMCtrl::GetString(order.reward);
    EXPECT_EQ(ui->redeemValue->Text(), digits);
    std::string info = Tr("You Can get [color=#FF0000]Rp{0}[/color]");
    EXPECT_EQ(ui->infoRedeem->Text(), info.replace(info.find("{0}"), 3, digits));
    ConfirmCtrl()->ui()->UpdateTimer();
    EXPECT_EQ(ui->timeValue->Text(), "01:00:00");
    EXPECT_EQ(ui->isFinishTask->SelectedIndex(), 0);
    order.timeText = "00:59:59";
    // Moving from Processing to Sending turns the finish page from 0 to 1 on the next update,
    // without reopening the screen.
    order.finishTask = MMCtrl::StateSending;
    ConfirmCtrl()->ui()->UpdateTimer();
    EXPECT_EQ(ui->timeValue->Text(), "00:59:59");
    EXPECT_EQ(ui->isFinishTask->SelectedIndex(), 1);
    // Opened again without a payload it keeps its order; another payload clears it.
    ToScreens(UICtrlMsg::PaypleCongratulationsUI_Open);
    EXPECT_EQ(ConfirmCtrl()->redeemData(), &order);
    // An int is not an order pointer, so the controller drops the order it held instead of keeping
    // it.
    ToScreens(UICtrlMsg::PaypleCongratulationsUI_Open, QuorelCore::Payload(3));
    EXPECT_EQ(ConfirmCtrl()->redeemData(), nullptr);
}

// Three lines are expected: the two placed orders in list order, then one payout. The payout comes
// last although its date is the earliest, so the history isn't sorted by time.
TEST_F(PaypleScreensTest, TheHistoryListsPlacedOrdersThenThePayout) {
    Place(Orders()[0], MMCtrl::StatePending);
    Place(Orders()[1], MMCtrl::StateFailure);
    Orders()[1].redeemTime = "2026/06/01 08:00:00";
    Orders()[2].email = "0899";  // a number without an order time is not listed
    auto& payouts =
        *ProjectApp::PreferencesMgr::Instance()->Get(PreferencesField::otherRedeemDataList);
    payouts.clear();
    // Of the three payouts this one alone has both its flag set and an amount above zero. The next
    // fails on the flag and the last on its zero amount.
    payouts.push_back({true, 0, 1.5f, "2026/05/20 10:00:00"});
    payouts.push_back({false, 0, 2.0f, "2026/05/21 10:00:00"});
    payouts.push_back({true, 0, 0.0f, "2026/05/22 10:00:00"});
    ToScreens(UICtrlMsg::PaypleBalanceUI_Open);
    Step(0.3);
    auto* history = UICtrl<ProjectApp::PaypleBalanceUICtrl>("PaypleBalanceUICtrl")->ui();
    ASSERT_NE(history, nullptr);
    Toolkit::List* lines = history->ui->balanceInfo;
    ASSERT_EQ(lines->NumChildren(), 3);
    auto line = [lines](int i) {
        return dynamic_cast<UI::MM512_PaypleRedeem::com_balanceItem*>(lines->GetChildAt(i));
    };
    EXPECT_EQ(line(0)->time->Text(), "2026/05/31 12:00:00");
    EXPECT_EQ(line(0)->gift->Text(), "Dana " + MMCtrl::GetString(Orders()[0].reward));
    EXPECT_EQ(line(0)->state->Text(), Tr("Pending"));
    EXPECT_EQ(line(1)->state->Text(), Tr("Failure"));
    EXPECT_EQ(line(2)->gift->Text(), "Dana 1.5") << "the payout in dollars";
    // A payout has no order state, so its text comes from PayoutHistoryState. The expected value
    // uses the same function and checks that the line shows its result.
    EXPECT_EQ(line(2)->state->Text(), Tr(MMCtrl::PayoutHistoryState(payouts[0])));
}

TEST_F(PaypleScreensTest, TheHelpShowsItsOtherPageAndCloses) {
    ToScreens(UICtrlMsg::PaypleHelpUI_Open);
    Step(0.3);
    auto* help = UICtrl<ProjectApp::PaypleHelpUICtrl>("PaypleHelpUICtrl");
    ASSERT_NE(help->ui(), nullptr);
    // Page 1 must be chosen by the time the screen is open; no tap leads to it.
    EXPECT_EQ(help->ui()->ui->Ios->SelectedIndex(), 1);
    help->ui()->ui->btn_close->DispatchEvent(Toolkit::EventType::Click);
    Step(0.5);
    EXPECT_EQ(help->ui(), nullptr);
}

}  // namespace
