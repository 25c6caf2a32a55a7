// An e-wallet order placed from its phone screen against the local game server: paid by the
// server, placed on its acceptance and confirmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "engine/app/LogConsole.h"
#include "money/CashServerFixture.h"
#include "money/binders/MM512_PaypleRedeem/btn_redeem.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleInputEmail.h"
#include "money/binders/MM512_PaypleRedeem/com_paypleRedeem.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/screens/PaypleCongratulationsUICtrl.h"
#include "money/screens/PaypleInputEmailUI.h"
#include "money/screens/PaypleInputEmailUICtrl.h"
#include "money/screens/PaypleRedeemUI.h"
#include "money/screens/PaypleRedeemUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/TextInput.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::GpCardCtrl;
using ProjectApp::MMCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::UICtrlMsg;

// Drives one order from list to confirmation through the real controllers. The lookups below are
// static, so the captureless lambdas given to Wait can call them afresh on each poll.
class PaypleOrderAgainstServerTest : public BrixelTest::CashServerFixture {
  protected:
    void PrepareContent(BrixelTest::ServerContentCopy& content) override { OpenFirstCard(content); }
    void SetUp() override {
        CashServerFixture::SetUp();
        // Outside the timed mode, so no payout of that mode shares the one cash-out.
        prefs->Set(PreferencesField::isOpenThisModel, 0);
    }
    template <class C>
    static C* UICtrl(const char* name) {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<C>(name);
    }
    static ProjectApp::PaypleInputEmailUICtrl* Phone() {
        return UICtrl<ProjectApp::PaypleInputEmailUICtrl>("PaypleInputEmailUICtrl");
    }
    // Taps the first order of the list and sends the number from its phone screen.
    void SendFromPhone(const std::string& number) {
        // The order list must already be open and filled: the row is taken as child 0 without a
        // check of its own.
        auto* list = UICtrl<ProjectApp::PaypleRedeemUICtrl>("PaypleRedeemUICtrl");
        ASSERT_NE(list->ui(), nullptr);
        list->ui()->ui->redeemList->GetChildAt(0)->DispatchEvent(Toolkit::EventType::Click);
        ASSERT_TRUE(Wait([] { return Phone()->ui() != nullptr; }));
        auto* phone = Phone()->ui()->ui;
        phone->emailInput->SetText(number);
        // Both fields get the same number, so this helper covers matching entries.
        phone->emailInputAgain->SetText(number);
        phone->btn_ok->DispatchEvent(Toolkit::EventType::Click);
        // The click starts a cash-out that the server has to answer. Holding here until none is
        // waiting lets the caller read the order's new state straight away.
        ASSERT_TRUE(Wait([] { return !MMCtrl::Instance()->WaitingCashOut(); }));
    }
};

TEST_F(PaypleOrderAgainstServerTest, ThePhoneScreensOrderIsPaidByTheServerThenPlacedAndConfirmed) {
    // A reference to the stored list, not a copy, so the checks after sending see what the order
    // wrote into row 0.
    const auto& orders = *prefs->Get(PreferencesField::paypalRedeemDataList);
    ASSERT_FALSE(orders.empty());
    const double price = orders[0].reward;
    // Earning exactly the price covers the order, and the balance is read after it, so the final
    // check can expect that reading less the price.
    Earn(price);
    const double before = GpCardCtrl::CurReward();
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PaypleRedeemUI_Open);
    // An open screen is not enough: SendFromPhone taps child 0, so at least one row must exist.
    ASSERT_TRUE(Wait([] {
        auto* list = UICtrl<ProjectApp::PaypleRedeemUICtrl>("PaypleRedeemUICtrl");
        return list->ui() != nullptr && list->ui()->ui->redeemList->NumChildren() > 0;
    }));

    SendFromPhone("08991234");
    EXPECT_EQ(orders[0].iconType, 1) << "the server accepted the covered order";
    EXPECT_EQ(orders[0].email, "08991234");
    // Both halves matter: the confirmation has to be up and the phone screen gone.
    ASSERT_TRUE(Wait([] {
        auto* confirm =
            UICtrl<ProjectApp::PaypleCongratulationsUICtrl>("PaypleCongratulationsUICtrl");
        return confirm->ui() != nullptr && Phone()->ui() == nullptr;
    }));
    // The new balance may arrive after the confirmation, so it is awaited. The 1e-6 margin keeps
    // floating-point noise from passing as a payment, and the next check then compares the amount
    // itself.
    ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() < before - 1e-6; }));
    EXPECT_NEAR(GpCardCtrl::CurReward(), before - price, 1e-5)
        << "the server took the order's amount";
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin"), 0u);
    EXPECT_TRUE(prefs->hasRedeemPaypal());
}

}  // namespace
