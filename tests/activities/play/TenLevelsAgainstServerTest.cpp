#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstddef>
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
// twice; flying gifts on their own timer, the first let go, the others tapped twice and their
// surprise windows answered (one while the gift switch is off); then a double tap on a raffle
// pack. The server's ledger holds one row for each reward the screens showed and the player
// took, and none for a declined, given-up or refused one.
class TenLevelsAgainstServerTest : public BrixelTest::PlayAgainstServerFixture {};

TEST_F(TenLevelsAgainstServerTest, TheLedgerHoldsOneRowPerRewardTakenAndNoneForADeclinedOne) {
    ASSERT_NO_FATAL_FAILURE(StartPlayer());
    declineCash = {true, false, true, true, false, true};
    takeGifts = true;
    const auto windowsSwitchedOff = [this] {
        return std::count_if(giftWindows.begin(), giftWindows.end(),
                             [](const GiftWindow& window) { return !window.giftSwitch; });
    };
    ASSERT_NO_FATAL_FAILURE(EnterPlay());
    for (int level = 1; level <= 10; ++level) {
        if (level == 7) {
            // The last levels with the gift switch off: gold pays coins, chests are coins.
            ASSERT_EQ(server.Command("gifts-switch off"), "ok");
            ASSERT_TRUE(
                RunUntil([] { return !ProjectApp::CommonGlobal::Instance()->GiftSwitch(); }));
        }
        // Where the levels' own time brought too few gifts, the player lingers for the next one.
        if (level == 2 && giftsIgnored == 0) {
            ASSERT_TRUE(WaitForGift()) << "level " << level;
            LetGiftGo();
        }
        const bool wantGift = (level == 3 && giftWindows.empty()) ||
                              (level == 5 && giftWindows.size() < 2) ||
                              (level == 8 && windowsSwitchedOff() == 0);
        if (wantGift) {
            ASSERT_TRUE(WaitForGift()) << "level " << level;
            ASSERT_NO_FATAL_FAILURE(TakeGift());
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
    EXPECT_EQ(CountRows(rows, IsFixedCash), taken.goldCash + taken.giftCash)
        << "one cash row per cash gold block and per surprise prize collected";
    EXPECT_EQ(CountRows(rows, IsGoldCoins), taken.goldCoins) << "one coin row per coin gold block";
    EXPECT_EQ(CountRows(rows, IsDrawnCash), taken.drawnCash) << "one per cash offer collected";
    EXPECT_EQ(CountRows(rows, IsWindowCoins), taken.coins) << "one per coin reward collected";

    // Each surprise window's prizes were paid once each, in the amounts its cards showed, and
    // not at all while the gift switch was off.
    EXPECT_GE(giftsIgnored, 1);
    EXPECT_GT(taken.giftCash, 0);
    EXPECT_GT(giftCashRefused, 0);
    EXPECT_EQ(giftWindowsOpened, static_cast<int>(giftWindows.size()))
        << "a double tap on a gift opens one window";
    for (std::size_t i = 0; i < giftWindows.size(); ++i) {
        const GiftWindow& window = giftWindows[i];
        EXPECT_FALSE(window.prizes.empty()) << "window " << i << ": the card without a video";
        std::vector<double> shown(window.prizes.begin(), window.prizes.end());
        std::vector<double> paid;
        for (const LedgerRow& row : window.cashRows) {
            EXPECT_TRUE(IsFixedCash(row)) << "window " << i << ": " << row.source;
            paid.push_back(row.change);
        }
        if (!window.giftSwitch) {
            EXPECT_TRUE(paid.empty()) << "window " << i << ": paid with the gift switch off";
            continue;
        }
        ASSERT_EQ(paid.size(), shown.size()) << "window " << i;
        std::sort(shown.begin(), shown.end());
        std::sort(paid.begin(), paid.end());
        for (std::size_t p = 0; p < paid.size(); ++p) {
            EXPECT_NEAR(paid[p], shown[p], 1e-4) << "window " << i;
        }
    }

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
