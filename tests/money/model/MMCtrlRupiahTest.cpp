/*
 * Checks MMCtrl's conversions from dollars to rupiah and from coins to dollars. The rupiah tests
 * load rows into the shared CardLocalVOModel and then call MMCtrl's static functions, so the rate
 * in force is the one the last load left behind. The coin test loads no table and passes its extra
 * rate as an argument.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "data/tables/money/CardLocalVOModel.h"
#include "money/model/MMCtrl.h"
#include "support/LogCapture.h"

namespace {

using ProjectApp::MMCtrl;
using ProjectApp::Data::CardLocalVOModel;

// The wanted rate sits in the third row behind two tiny filler values, so reading the wrong row
// gives a plainly wrong amount.
void LoadRate(float rupiahPerDollar) {
    nlohmann::json rows = nlohmann::json::parse(R"([{"id":1,"Value":1},{"id":2,"Value":2}])");
    rows.push_back({{"id", 3}, {"Value", rupiahPerDollar}});
    CardLocalVOModel::Instance()->OnConfigParser(rows);
}

TEST(MMCtrlRupiahTest, DollarsBecomeRupiahTextTruncatedAndGroupedInThrees) {
    struct Case {
        float rate;
        double dollars;
        const char* text;
    };
    // 0.5 dollars at 14285 are 7142.5 rupiah, expected as 7.142: the fraction is dropped before
    // the dots go in.
    const Case cases[] = {
        {14285, 2.0, "28.570"},   {14285, 0.5, "7.142"},    {14285, 0.05, "714"},
        {14285, 0.0, "0"},        {14285, 70.0, "999.950"}, {14285, 100.0, "1.428.500"},
        {16000, 0.0625, "1.000"}, {16000, 0.25, "4.000"},   {16000, 1000.0, "16.000.000"},
    };
    for (const Case& c : cases) {
        LoadRate(c.rate);
        EXPECT_EQ(MMCtrl::GetString(c.dollars), c.text) << c.dollars << " at " << c.rate;
    }
}

TEST(MMCtrlRupiahTest, TheRateRowIsTheThirdRowOfCardLocal) {
    LoadRate(15000);
    ASSERT_NE(MMCtrl::GetCardVO(), nullptr);
    // The index counts from zero, so the row with id 3 has index 2.
    EXPECT_EQ(MMCtrl::GetCardVO()->index, 2);
    EXPECT_FLOAT_EQ(MMCtrl::GetValue(1.5f), 22500.0f);
}

TEST(MMCtrlRupiahTest, WithoutTheRateRowTheBuiltInRateIsUsedAndTheLackLogged) {
    BrixelTest::LogCapture log;
    // A single row leaves index 2 empty; 2.0 dollars then give 28570, which is 2 times 14285.
    CardLocalVOModel::Instance()->OnConfigParser(nlohmann::json::parse(R"([{"id":1,"Value":9}])"));
    EXPECT_EQ(MMCtrl::GetCardVO(), nullptr);
    EXPECT_FLOAT_EQ(MMCtrl::GetValue(2.0f), 28570.0f);
    EXPECT_EQ(MMCtrl::GetString(0.5), "7.142");
    EXPECT_TRUE(log.Has("vo is null"));
}

TEST(MMCtrlRupiahTest, CoinsBecomeDollarsAtFiftySixHundredRoundedToEvenCents) {
    struct Case {
        double coins;
        double useRate;
        double dollars;
    };
    // 11200 coins at a useRate of 2 give 11200 / 5600 / 2 = 1 dollar, and a useRate of 0 gives 0
    // instead of dividing by zero.
    const Case cases[] = {
        {5600, 1, 1.0}, {56000, 1, 10.0}, {5000, 1, 0.89}, {28, 1, 0.0},   {84, 1, 0.02},
        {140, 1, 0.02}, {11200, 2, 1.0},  {0, 1, 0.0},     {5600, 0, 0.0},
    };
    // 28 coins are 0.005 dollars (a half cent: down to 0.00), 84 are 0.015 (up to 0.02), 140
    // are 0.025 (down to 0.02).
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MMCtrl::CoinsToDollars(c.coins, c.useRate), c.dollars)
            << c.coins << " coins at " << c.useRate;
    }
}

}  // namespace
