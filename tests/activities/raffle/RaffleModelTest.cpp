/*
 * Checks the raffle model's sums on their own: discounts, prices, win rates and the wait for video
 * tickets. The cases write the pool record straight into the model instead of sending a reply, and
 * the fixture's fixed configuration and still clock make the results exact. Until a case sets that
 * record the model has none, which is a state of its own to test.
 */
#include "activities/raffle/RaffleModel.h"

#include <gtest/gtest.h>

#include "RaffleFixture.h"

namespace RaffleTests {
namespace {

class RaffleModelTest : public RaffleFixture {
  protected:
    RaffleModelTest() { StartRaffle(); }
};

// `bought` is the count for this position only, and `price` is what remains after the discount.
struct PriceCase {
    int32_t position;
    int32_t bought;
    double discount;
    int64_t price;
};

// Packs of 1000, 4500 and 8000 coins; 5 % off per pack bought, at most 30 %.
TEST_F(RaffleModelTest, PacksCostLessForEachOneBoughtUpToTheLargestDiscount) {
    // Position 1 with 2 bought: 10 % off 4500 leaves 4050. Six bought just reach the 30 % limit,
    // and a seventh, which would make 35 %, still pays 3150.
    const PriceCase cases[] = {
        {0, 0, 0.0, 1000}, {0, 1, 0.05, 950}, {1, 2, 0.1, 4050},  {2, 3, 0.15, 6800},
        {1, 6, 0.3, 3150}, {1, 7, 0.3, 3150}, {2, 10, 0.3, 5600},
    };
    for (const PriceCase& c : cases) {
        // A new record for each row, so the count set for the row before cannot leak into this
        // one.
        model->extraInfo = Extra();
        // The counts are three separate fields; the array of pointers lets the position choose
        // one.
        std::array<int32_t*, 3> counts{&model->extraInfo->cur_buy_cnt0,
                                       &model->extraInfo->cur_buy_cnt1,
                                       &model->extraInfo->cur_buy_cnt2};
        *counts[static_cast<size_t>(c.position)] = c.bought;
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", bought " << c.bought);
        // The rate starts from a float, so it needs a tolerance, but the price must be exact. In
        // double, 1000 less 0.05f of it is about 949.9999993, which would become 949 if simply cut
        // to an integer.
        EXPECT_NEAR(c.discount, model->GetBuyTicketDegressionRate(c.position), 1e-6);
        EXPECT_EQ(c.price, model->GetTicketPrice(c.position));
        // The other positions keep their full price.
        const int32_t other = (c.position + 1) % 3;
        EXPECT_EQ(0.0, model->GetBuyTicketDegressionRate(other));
    }
}

TEST_F(RaffleModelTest, WithoutPoolDataOrPackThereIsNoDiscount) {
    EXPECT_EQ(0.0, model->GetBuyTicketDegressionRate(0));
    EXPECT_EQ(8000, model->GetTicketPrice(2));
    model->extraInfo = Extra();
    // Four bought give position 0 a 20 % discount, so the zeros below show that a position outside
    // the packs does not borrow its count.
    model->extraInfo->cur_buy_cnt0 = 4;
    EXPECT_EQ(0.0, model->GetBuyTicketDegressionRate(3));
    EXPECT_EQ(0.0, model->GetBuyTicketDegressionRate(-1));
    EXPECT_EQ(0, model->GetTicketPrice(3));
    // With no shop at all, price and count fall to 0 instead of reading a missing list.
    loginModel->loginData->conf->shop.reset();
    EXPECT_EQ(0, model->GetTicketPrice(0));
    EXPECT_EQ(0, ProjectApp::RaffleModel::ShopCount());
}

TEST_F(RaffleModelTest, WinRatesComeFromTheTableWhileFillingAndFromTheServerOnceDrawn) {
    EXPECT_EQ(0.0, model->GetWinPrizeRate(0)) << "no pool data";
    model->extraInfo = Extra();
    EXPECT_FALSE(model->RevealedingStatus());
    // None of these three rates appears among RaffleConf's prizes, so the table is not taken from
    // the configuration.
    EXPECT_NEAR(0.05, model->GetWinPrizeRate(0), 1e-7);
    EXPECT_NEAR(0.13, model->GetWinPrizeRate(1), 1e-7);
    EXPECT_NEAR(0.27, model->GetWinPrizeRate(2), 1e-7);
    EXPECT_EQ(0.0, model->GetWinPrizeRate(3));

    model->extraInfo->reveal_time = Now + 600;
    EXPECT_TRUE(model->RevealedingStatus());
    // Once a reveal is scheduled the table no longer applies, even while the server's rates are
    // missing.
    EXPECT_EQ(0.0, model->GetWinPrizeRate(1)) << "a schedule without rates";
    model->extraInfo->probability = std::make_shared<ProjectApp::Protocol::Probability>();
    // These values are exact in binary, so they survive the step from float to double unchanged.
    model->extraInfo->probability->reward1 = 0.25f;
    model->extraInfo->probability->reward2 = 0.125f;
    model->extraInfo->probability->reward3 = 0.5f;
    // The server's real chances, as sent.
    EXPECT_DOUBLE_EQ(0.25, model->GetWinPrizeRate(0));
    EXPECT_DOUBLE_EQ(0.125, model->GetWinPrizeRate(1));
    EXPECT_DOUBLE_EQ(0.5, model->GetWinPrizeRate(2));
    EXPECT_EQ(0.0, model->GetWinPrizeRate(3));
}

TEST_F(RaffleModelTest, TheVideoTicketWaitsItsMinutesAfterTheLastOne) {
    EXPECT_FALSE(model->CanADBuyTickets(0)) << "no pool data";
    model->extraInfo = Extra();
    // 1799 of the 1800 seconds have passed; the 30 minutes come from the configuration's
    // ad_wait_time.
    model->extraInfo->last_ad_buy_time = Now - 30 * 60 + 1;
    EXPECT_FALSE(model->CanADBuyTickets(0)) << "one second early";
    model->extraInfo->last_ad_buy_time = Now - 30 * 60;
    EXPECT_TRUE(model->CanADBuyTickets(0)) << "exactly the wait";
    EXPECT_FALSE(model->CanADBuyTickets(1)) << "only the first position";
    EXPECT_FALSE(model->CanADBuyTickets(2));
    // The wait is still over, so the empty daily allowance alone must refuse.
    model->extraInfo->ad_lefts = 0;
    EXPECT_FALSE(model->CanADBuyTickets(0)) << "none left today";
}

}  // namespace
}  // namespace RaffleTests
