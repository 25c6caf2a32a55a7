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
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "net/session/SessionFixture.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::GpCardCtrl;
using ProjectApp::MMCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

constexpr int64_t Day = 86400;

class CashOutAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        ASSERT_TRUE(server.Start());
        UseServer();
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        ctrl = MMCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        prefs = PreferencesMgr::Instance();
    }
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    // Cash from the fixed cell, in steps of at most 5 dollars, until the balance reaches it.
    void Earn(double dollars) {
        const auto& row = *ProjectApp::Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange");
        const double target = GpCardCtrl::CurReward() + dollars;
        for (double left = dollars; left > 0; left -= 5) {
            GpCardCtrl::SavePPSpecCoin(static_cast<float>(std::min(5.0, left)), row, "staticValue",
                                       "SPIN", {});
        }
        ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() >= target - 1e-6; }));
    }
    // The account past the timed period, from the start of a server day.
    void PastThePeriod() {
        const int64_t now = QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp();
        const int64_t days = ProjectApp::Data::MMPaypalConstVOStatic::ActiveTime;
        ASSERT_EQ(server.Command("clock " + std::to_string(days * Day + Day - now % Day)), "ok");
        prefs->Set(PreferencesField::isOpenThisModel, 1);
        prefs->Set(PreferencesField::newTime, static_cast<int32_t>(days * Day));
    }

    MMCtrl* ctrl = nullptr;
    PreferencesMgr* prefs = nullptr;
};

TEST_F(CashOutAgainstServerTest, TheTimedPayoutIsPaidByTheServerAndRecordedOnItsAnswer) {
    Earn(3.0);
    PastThePeriod();
    prefs->Set(PreferencesField::paypalEmail, "081234567890");
    ctrl->isTimeOver = false;
    ctrl->Redeem();
    EXPECT_EQ(ctrl->WaitingCashOut(), MMCtrl::TimedPayoutRoad);
    EXPECT_FALSE(ctrl->RedeemOrder(1, "0899")) << "the order waits for the payout's answer";
    ASSERT_TRUE(Wait([this] { return prefs->isGetPaypal(); }));
    ASSERT_TRUE(Wait([] { return GpCardCtrl::CurReward() == 0.0; }));
    const auto& payouts = *prefs->Get(PreferencesField::otherRedeemDataList);
    ASSERT_EQ(payouts.size(), 1u);
    EXPECT_NEAR(payouts[0].reward, 3.0f, 1e-5);
    EXPECT_EQ(payouts[0].loginDay, 1);
    EXPECT_NEAR(prefs->newModelPaypalValue(), 3.0, 1e-5);
    EXPECT_FALSE(ctrl->WaitingCashOut());
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin"), 0u);
}

TEST_F(CashOutAgainstServerTest, AnOrderIsPlacedOnlyWhenTheServerAcceptsIt) {
    prefs->Set(PreferencesField::isOpenThisModel, 0);
    const auto& orders = *prefs->Get(PreferencesField::paypalRedeemDataList);
    ASSERT_FALSE(orders.empty()) << "the game start makes one order per card";
    const int32_t id = orders[0].id;
    const double price = orders[0].reward;

    // Without the balance the server refuses and the order stays unplaced.
    ASSERT_TRUE(ctrl->RedeemOrder(id, "0899"));
    ASSERT_TRUE(Wait([this] { return !ctrl->WaitingCashOut(); }));
    EXPECT_EQ(ServerLines("Refused redeem_spec_coin " + std::to_string(id)), 1u);
    EXPECT_EQ(orders[0].iconType, 0);

    Earn(price);
    const double before = GpCardCtrl::CurReward();
    ASSERT_TRUE(ctrl->RedeemOrder(id, "0899"));
    ASSERT_TRUE(Wait([&] { return orders[0].iconType == 1; }));
    EXPECT_EQ(orders[0].finishTask, MMCtrl::StateProcessing);
    EXPECT_EQ(orders[0].email, "0899");
    ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() < before; }));
    EXPECT_NEAR(GpCardCtrl::CurReward(), before - price, 1e-5);
}

}  // namespace
