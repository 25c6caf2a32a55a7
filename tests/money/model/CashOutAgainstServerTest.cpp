// The timed payout and an e-wallet order sent by the money controller to the local game server:
// the server pays, the client records only what was paid, one cash-out waits at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "engine/app/LogConsole.h"
#include "money/CashServerFixture.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::GpCardCtrl;
using ProjectApp::MMCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

class CashOutAgainstServerTest : public BrixelTest::CashServerFixture {
  protected:
    // Opens the first card in the server's copy of the content, which both tests need for their
    // cash-outs.
    void PrepareContent(BrixelTest::ServerContentCopy& content) override { OpenFirstCard(content); }
};

TEST_F(CashOutAgainstServerTest, TheTimedPayoutIsPaidByTheServerAndRecordedOnItsAnswer) {
    Earn(3.0);
    PastThePeriod();
    prefs->Set(PreferencesField::paypalEmail, "081234567890");
    // Cleared by hand together with the passed period, so that Redeem finds the payout due.
    ctrl->isTimeOver = false;
    ctrl->Redeem();
    // Redeem returns before the server has answered. Until then the waiting road is set, and an
    // order is turned down on the client with false.
    EXPECT_EQ(ctrl->WaitingCashOut(), MMCtrl::TimedPayoutRoad);
    EXPECT_FALSE(ctrl->RedeemOrder(1, "0899")) << "the order waits for the payout's answer";
    ASSERT_TRUE(Wait([this] { return prefs->isGetPaypal(); }));
    // The payout takes the whole balance, so exact zero is expected. The paid flag and the balance
    // are waited for one after the other, as neither wait covers the other.
    ASSERT_TRUE(Wait([] { return GpCardCtrl::CurReward() == 0.0; }));
    const auto& payouts = *prefs->Get(PreferencesField::otherRedeemDataList);
    ASSERT_EQ(payouts.size(), 1u);
    EXPECT_NEAR(payouts[0].reward, 3.0f, 1e-5);
    EXPECT_EQ(payouts[0].loginDay, 1);
    EXPECT_NEAR(prefs->newModelPaypalValue(), 3.0, 1e-5);
    // The answer clears the waiting road, which lets the next cash-out start.
    EXPECT_FALSE(ctrl->WaitingCashOut());
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin"), 0u);
}

TEST_F(CashOutAgainstServerTest, AnOrderIsPlacedOnlyWhenTheServerAcceptsIt) {
    prefs->Set(PreferencesField::isOpenThisModel, 0);
    // A reference into the stored list, so the waits below see the order change in place.
    const auto& orders = *prefs->Get(PreferencesField::paypalRedeemDataList);
    ASSERT_FALSE(orders.empty()) << "the game start makes one order per card";
    const int32_t id = orders[0].id;
    const double price = orders[0].reward;

    // Without the balance the server refuses and the order stays unplaced.
    ASSERT_TRUE(ctrl->RedeemOrder(id, "0899"));
    // A refusal ends the wait as well; without that the second RedeemOrder below would be turned
    // down.
    ASSERT_TRUE(Wait([this] { return !ctrl->WaitingCashOut(); }));
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin " + std::to_string(id)), 1u);
    // An iconType of 0 means the order is not placed, and the accepted one turns to 1.
    EXPECT_EQ(orders[0].iconType, 0);

    Earn(price);
    // Read after Earn, so the drop measured at the end is the order's price alone.
    const double before = GpCardCtrl::CurReward();
    ASSERT_TRUE(ctrl->RedeemOrder(id, "0899"));
    ASSERT_TRUE(Wait([&] { return orders[0].iconType == 1; }));
    EXPECT_EQ(orders[0].finishTask, MMCtrl::StateProcessing);
    EXPECT_EQ(orders[0].email, "0899");
    ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() < before; }));
    EXPECT_NEAR(GpCardCtrl::CurReward(), before - price, 1e-5);
}

}  // namespace
