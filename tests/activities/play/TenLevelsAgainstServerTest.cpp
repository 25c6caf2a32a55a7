#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <vector>

#include "activities/play/PlayAgainstServerFixture.h"
#include "activities/raffle/RaffleModel.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "native/common/CommonGlobal.h"

namespace {

using BrixelTest::LedgerRow;

// Ten levels of a new player against the local game server: gold blocks, chests, big clears and
// cash blocks as the boards bring them, some cash offers declined and every reward button tapped
// twice; then a double tap on a raffle pack. The server's ledger holds one row for each reward
// the screens showed and the player took, and none for a declined or given-up one.
class TenLevelsAgainstServerTest : public BrixelTest::PlayAgainstServerFixture {};

TEST_F(TenLevelsAgainstServerTest, TheLedgerHoldsOneRowPerRewardTakenAndNoneForADeclinedOne) {
    ASSERT_NO_FATAL_FAILURE(StartPlayer());
    declineCash = {true, false, true, true, false, true};
    ASSERT_NO_FATAL_FAILURE(EnterPlay());
    for (int level = 1; level <= 10; ++level) {
        if (level == 7) {
            // The last levels with the gift switch off: gold pays coins, chests are coins.
            ASSERT_EQ(server.Command("gifts-switch off"), "ok");
            ASSERT_TRUE(
                RunUntil([] { return !ProjectApp::CommonGlobal::Instance()->GiftSwitch(); }));
        }
        ASSERT_TRUE(PlayLevel()) << "level " << level;
    }
    // More levels in coins, until the first raffle pack is affordable.
    const ProjectApp::Protocol::RaffleTicket* pack = ProjectApp::RaffleModel::ShopAt(0);
    ASSERT_NE(pack, nullptr) << "the server's raffle shop";
    for (int extra = 0; extra < 10 && Prefs()->credit < pack->price; ++extra) {
        ASSERT_TRUE(PlayLevel()) << "extra level " << extra + 1;
    }
    const std::vector<LedgerRow> rows = SettledLedger();
    EXPECT_GT(taken.goldCash, 0);
    EXPECT_GT(taken.goldCoins, 0);
    EXPECT_GT(cashDeclined, 0);
    EXPECT_GT(taken.drawnCash, 0);
    EXPECT_GT(taken.coins, 0);
    EXPECT_EQ(CountRows(rows, IsGoldCash), taken.goldCash) << "one cash row per cash gold block";
    EXPECT_EQ(CountRows(rows, IsGoldCoins), taken.goldCoins) << "one coin row per coin gold block";
    EXPECT_EQ(CountRows(rows, IsDrawnCash), taken.drawnCash) << "one per cash offer collected";
    EXPECT_EQ(CountRows(rows, IsWindowCoins), taken.coins) << "one per coin reward collected";

    // A hurried double tap on the first raffle pack buys it once.
    const auto isRaffle = [](const LedgerRow& row) {
        return row.kind == "credit" && row.source == "raffle";
    };
    ASSERT_GE(Prefs()->credit, pack->price) << "the levels' coins buy the pack";
    QuorelCore::CtrlDispatcher* ctrl = QuorelCore::CtrlDispatcher::Instance();
    ctrl->Dispatch(ProjectApp::CtrlMsg::BuyTicketMsg, std::any(int32_t{0}));
    ctrl->Dispatch(ProjectApp::CtrlMsg::BuyTicketMsg, std::any(int32_t{0}));
    RunUntil([&] { return CountRows(NewRows(), isRaffle) > 0; }, std::chrono::seconds(10));
    RunReal(std::chrono::seconds(2));
    EXPECT_EQ(CountRows(NewRows(), isRaffle), 1);
}

}  // namespace
