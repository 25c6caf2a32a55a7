/*
 * Plays up to three levels against the local game server, then holds its cash rows and the
 * client's cash counter against the gold blocks popped.
 */
#include <gtest/gtest.h>

#include "activities/play/PlayAgainstServerFixture.h"
#include "money/cash/GpCardCtrl.h"

namespace {

// With the gift switch on, a popped gold block's trail flies to the cash counter and the server
// pays its cash once per block.
class GoldCashAgainstServerTest : public BrixelTest::PlayAgainstServerFixture {};

TEST_F(GoldCashAgainstServerTest, EachGoldBlockOfALevelPaysItsCashOnce) {
    ASSERT_NO_FATAL_FAILURE(StartPlayer());
    const double before = ProjectApp::GpCardCtrl::CurReward();
    ASSERT_NO_FATAL_FAILURE(EnterPlay());
    // Stops after the first level that popped a gold block; a level without one leads on to the
    // next.
    for (int level = 0; level < 3 && goldBlocks == 0; ++level) {
        ASSERT_TRUE(PlayLevel()) << "level " << level + 1;
    }
    ASSERT_GT(goldBlocks, 0) << "the levels had no gold block";
    const std::vector<BrixelTest::LedgerRow> rows = SettledLedger();
    EXPECT_EQ(taken.goldCash, goldBlocks) << "the gift switch stayed on";
    // Equality catches a block paid twice as well as one left unpaid.
    EXPECT_EQ(CountRows(rows, IsFixedCash), goldBlocks);
    EXPECT_EQ(CountRows(rows, IsGoldCoins), 0);
    double gold = 0;
    double drawn = 0;
    // Cash drawn from reward windows raises the same counter, so both kinds are summed for the
    // comparison.
    for (const BrixelTest::LedgerRow& row : rows) {
        gold += IsFixedCash(row) ? row.change : 0;
        drawn += IsDrawnCash(row) ? row.change : 0;
    }
    EXPECT_GT(gold, 0);
    EXPECT_NEAR(ProjectApp::GpCardCtrl::CurReward(), before + gold + drawn, 1e-4)
        << "the cash counter shows what the server paid";
    EXPECT_EQ(ProjectApp::GpCardCtrl::TodayRewardCount(), taken.drawnCash)
        << "a gold block's cash is not one of the day's cash rewards";
}

}  // namespace
