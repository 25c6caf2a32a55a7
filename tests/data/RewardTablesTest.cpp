/*
 * Checks the reward tables: picking a band or row for a level, count or balance, drawing random
 * amounts from it, and refusing tables in which a lookup or draw could not work. Several tables
 * come in pairs, and a Variants class chooses between them by a flag, where true means the table
 * numbered 1. Band lookups take the first matching row, so they rely on the ascending order
 * checked at load. Draws are tested by repeating them often and looking at the set of values seen.
 * The tables are shared objects, so each test loads the rows it needs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "data/TableRows.h"
#include "data/tables/rewards/BaseDayRewardVO.h"
#include "data/tables/rewards/BasePassCoinVO.h"
#include "data/tables/rewards/BasePassNewCoinVO.h"
#include "data/tables/rewards/BaseRandomChestVO.h"
#include "data/tables/rewards/LongDayReward1VOModel.h"
#include "data/tables/rewards/PassCoin1VOModel.h"
#include "data/tables/rewards/PassCoin2VOModel.h"
#include "data/tables/rewards/PassCoinVariants.h"
#include "data/tables/rewards/PassLevelRewardVOModel.h"
#include "data/tables/rewards/PassNewCoin1VOModel.h"
#include "data/tables/rewards/PassNewCoin2VOModel.h"
#include "data/tables/rewards/PassNewCoinVariants.h"
#include "data/tables/rewards/RandomChest1VOModel.h"
#include "data/tables/rewards/RandomChestVariants.h"
#include "data/tables/rewards/SuperNew1VOModel.h"
#include "data/tables/rewards/SuperNewVariants.h"
#include "data/tables/rewards/SuperReward1VOModel.h"
#include "data/tables/rewards/SuperReward2VOModel.h"
#include "data/tables/rewards/SuperRewardVariants.h"
#include "engine/app/Random.h"

using BrixelTest::LoadError;
using BrixelTest::LoadRows;
using namespace ProjectApp::Data;

namespace {

// The level of a band is its inclusive upper edge. Level 30 still takes band 30, level 31 moves on
// to 60, and level 61 is above the last band and gives null. The other flag value reads the second
// table, whose only band is 99.
TEST(PassNewCoinTest, TheFirstBandAtOrAboveTheLevelIsUsed) {
    LoadRows(
        *PassNewCoin1VOModel::Instance(),
        R"([{"level":10,"reward":[1,2]},{"level":30,"reward":[3,4]},{"level":60,"reward":[5,6]}])");
    LoadRows(*PassNewCoin2VOModel::Instance(), R"([{"level":99,"reward":[7,8]}])");
    EXPECT_EQ(PassNewCoinVariants::GetBand(true, 31)->level, 60);
    EXPECT_EQ(PassNewCoinVariants::GetBand(true, 30)->level, 30);
    EXPECT_EQ(PassNewCoinVariants::GetBand(true, 61), nullptr);
    EXPECT_EQ(PassNewCoinVariants::GetBand(false, 31)->level, 99);
}

TEST(PassNewCoinTest, TheRangeNeverYieldsItsHighEnd) {
    // A fixed seed keeps the draws the same from run to run.
    Engine::Random::InitState(7);
    BasePassNewCoinVO row;
    row.reward = {100, 200};
    std::set<int32_t> seen;
    // A given one of the 100 possible values is missed by all 5000 draws with a chance of about e
    // to the power of -50, so both ends can be expected to appear.
    for (int i = 0; i < 5000; ++i) {
        seen.insert(row.DrawReward());
    }
    // The set is sorted, so its first and last elements are the smallest and largest draw. The low
    // end 100 is included, the high end 200 is not.
    EXPECT_EQ(*seen.begin(), 100);
    EXPECT_EQ(*seen.rbegin(), 199);
}

// A band behind a higher one would not be found by a first-match search. A range also needs both
// ends, with the low one first, or a draw has nothing to work with.
TEST(PassNewCoinTest, BandsMustAscendWithTwoEndedRanges) {
    auto* table = PassNewCoin1VOModel::Instance();
    EXPECT_NE(LoadError(*table, R"([{"level":30,"reward":[1,2]},{"level":10,"reward":[1,2]}])"),
              "");
    EXPECT_NE(LoadError(*table, R"([{"level":10,"reward":[5]}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"level":10,"reward":[5,1]}])"), "");
    EXPECT_NE(LoadError(*table, "[]"), "");
}

// A count of 0 falls into the first band, 4 is past 3 and takes 10, and 11 is past the last band
// and gives null. DrawCoin leaves out the high end, as DrawReward does.
TEST(SuperNewTest, TheDaysCountPicksItsBand) {
    LoadRows(*SuperNew1VOModel::Instance(),
             R"([{"count":3,"coin":[500,1000]},{"count":10,"coin":[100,200]}])");
    EXPECT_EQ(SuperNewVariants::GetBand(true, 0)->count, 3);
    EXPECT_EQ(SuperNewVariants::GetBand(true, 4)->count, 10);
    EXPECT_EQ(SuperNewVariants::GetBand(true, 11), nullptr);
    const int32_t coin = SuperNewVariants::GetBand(true, 4)->DrawCoin();
    EXPECT_GE(coin, 100);
    EXPECT_LT(coin, 200);
}

// A step holds the row to use now and the id to continue with. Cursor 4 has no row, so row 1 is
// used and 2 comes next; cursor 2 uses its own row and moves on to 3.
TEST(SuperRewardTest, TheCursorRestartsAtOneWhenItHasNoRow) {
    LoadRows(*SuperReward1VOModel::Instance(),
             R"([{"id":1,"coin":10},{"id":2,"coin":20},{"id":3,"coin":30}])");
    const SuperRewardStep past = SuperRewardVariants::Next(true, 4);
    EXPECT_EQ(past.row->id, 1);
    EXPECT_EQ(past.nextId, 2);
    const SuperRewardStep middle = SuperRewardVariants::Next(true, 2);
    EXPECT_EQ(middle.row->coin, 20);
    EXPECT_EQ(middle.nextId, 3);
    // Restarting needs a row with id 1, so a table without one is refused.
    EXPECT_NE(LoadError(*SuperReward2VOModel::Instance(), R"([{"id":2,"coin":20}])"), "");
}

// Unlike the reward ranges above, this range includes its high end: 5 to 10 yields six different
// values.
TEST(RandomChestTest, CoinsCanReachTheHighEnd) {
    Engine::Random::InitState(11);
    BaseRandomChestVO row;
    row.minCoins = 5;
    row.maxCoins = 10;
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(row.DrawCoins());
    }
    EXPECT_EQ(seen, (std::set<int32_t>{5, 6, 7, 8, 9, 10}));
}

// The cap is read from the first row alone; the 10 in the second row has no effect. These tests
// load no rows for the other variant, and its cap comes out as 0.
TEST(RandomChestTest, TheCoinCapIsTheFirstRows) {
    LoadRows(*RandomChest1VOModel::Instance(), R"([
        {"id":1,"type":1,"weight":5,"minCoins":1,"maxCoins":2,"coinLimit":3000},
        {"id":2,"type":2,"propId":3,"weight":1,"coinLimit":10}])");
    EXPECT_EQ(RandomChestVariants::GetCoinLimit(true), 3000);
    EXPECT_EQ(RandomChestVariants::GetCoinLimit(false), 0);
}

TEST(RandomChestTest, WithoutADrawablePropRowTheTableIsRefused) {
    auto* table = RandomChest1VOModel::Instance();
    // Once the coin cap is reached the draw repeats until a prop comes.
    EXPECT_NE(LoadError(*table, R"([{"type":1,"weight":5,"minCoins":1,"maxCoins":2}])"), "");
    // A prop row with weight 0 exists but can never be drawn, so it does not satisfy the rule.
    EXPECT_NE(LoadError(*table, R"([{"type":1,"weight":5,"minCoins":1,"maxCoins":2},
                                   {"type":2,"propId":0,"weight":0}])"),
              "");
    EXPECT_NE(LoadError(*table, R"([{"type":2,"propId":4,"weight":1}])"), "");
    // A type other than 1 and 2 is refused even beside a usable prop row, and so is the coin range
    // below, whose minimum is above its maximum.
    EXPECT_NE(LoadError(*table, R"([{"type":3,"weight":1},{"type":2,"weight":1}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"type":1,"weight":1,"minCoins":9,"maxCoins":2},
                                   {"type":2,"weight":1}])"),
              "");
}

// Levels inside the table read the row with that id. Level 40 is beyond it and gets a row drawn at
// random among the ids present.
TEST(PassCoinTest, LevelsBeyondTheTablesDrawAnIdTheTableInForceHas) {
    LoadRows(*PassCoin1VOModel::Instance(),
             R"([{"id":1,"reward":10},{"id":2,"reward":20},{"id":3,"reward":30}])");
    LoadRows(*PassCoin2VOModel::Instance(),
             R"([{"id":1,"reward":1},{"id":2,"reward":2},{"id":3,"reward":3}])");
    EXPECT_EQ(PassCoinVariants::GetPassCoinVO(true, 2)->reward, 20);
    EXPECT_EQ(PassCoinVariants::GetPassCoinVO(false, 3)->reward, 3);
    for (bool configFlag : {true, false}) {
        std::set<int32_t> drawn;
        for (int i = 0; i < 200; ++i) {
            const BasePassCoinVO* row = PassCoinVariants::GetPassCoinVO(configFlag, 40);
            // Ends the test here on null, since the next line uses the row.
            ASSERT_NE(row, nullptr);
            // The first table pays ten times the id and the second the id itself, so the reward
            // shows which table the row came from.
            EXPECT_EQ(row->reward, configFlag ? row->id * 10 : row->id) << "the table in force";
            drawn.insert(row->id);
        }
        // With three ids and 200 draws, missing one is practically impossible, even though this
        // test sets no seed.
        EXPECT_EQ(drawn, (std::set<int32_t>{1, 2, 3})) << configFlag;
    }
}

// Whichever table loads second meets the other's length; the one refused stays empty.
TEST(PassCoinTest, TablesOfDifferentLengthsAreRefusedAtLoad) {
    const char* two = R"([{"id":1,"reward":1},{"id":2,"reward":2}])";
    const char* three = R"([{"id":1,"reward":1},{"id":2,"reward":2},{"id":3,"reward":3}])";
    // The texts for the table loaded first and the one loaded second, and which of the two tables
    // goes first.
    struct Case {
        const char* first;
        const char* second;
        bool oneLoadsFirst;
    };
    // Covers both loading orders, each with the shorter and the longer table first.
    for (const Case& c : {Case{two, three, true}, Case{three, two, true}, Case{two, three, false},
                          Case{three, two, false}}) {
        // Both tables must be emptied each round. A load is compared with the rows the other table
        // holds, so leftovers from the last round could make the first load fail.
        PassCoin1VOModel::Instance()->Dispose();
        PassCoin2VOModel::Instance()->Dispose();
        // Pointers to the common base let the two tables, which are of different types, be
        // swapped.
        QuorelCore::Data::BaseDataVOModel* first = PassCoin1VOModel::Instance();
        QuorelCore::Data::BaseDataVOModel* second = PassCoin2VOModel::Instance();
        if (!c.oneLoadsFirst) {
            std::swap(first, second);
        }
        ASSERT_EQ(LoadError(*first, c.first), "");
        const std::string error = LoadError(*second, c.second);
        // Lengths 2 and 3 first differ at id 3, which is index 2, whichever table is the longer
        // one. The message also names the table it was compared with.
        EXPECT_NE(error.find("[2].id"), std::string::npos) << error;
        EXPECT_NE(error.find(first->VOName()), std::string::npos) << error;
        EXPECT_FALSE(second->HasId(1)) << "the refused table stays empty";
        // The refusal does not last: with a text as long as the other table's, the same table
        // loads.
        EXPECT_EQ(LoadError(*second, c.first), "") << "the same length loads";
    }
}

// Here rewardSum is an exclusive upper edge, unlike the level bands of PassNewCoin. A balance of
// 50.0 has left the band of 50 and takes 100, 49.9 still takes 50, and 100.0 is past the last band
// and gives null.
TEST(PassLevelRewardTest, ABalanceOnABandsEdgeTakesTheNextBand) {
    auto* table = PassLevelRewardVOModel::Instance();
    // The members both rows share; only rewardSum is put in front of them for each row.
    const char* box = R"("smallPaypal":[0.1,0.2],"bigPaypal":[0.2,0.3],"samllAmazon":[0.1,0.2],
                         "bigAmazon":[0.2,0.3],"isHaveReward":[0,1,1,1],"boxRewardWeight":[1,2,3,4],
                         "isNeedWeight":1,"bonusWeight":0.5)";
    LoadRows(*table,
             std::string("[{\"rewardSum\":50,") + box + "},{\"rewardSum\":100," + box + "}]");
    EXPECT_EQ(table->GetBand(50.0f)->rewardSum, 100.0f);
    EXPECT_EQ(table->GetBand(49.9f)->rewardSum, 50.0f);
    EXPECT_EQ(table->GetBand(100.0f), nullptr);
}

TEST(PassLevelRewardTest, EveryBoxNeedsItsRangeFlagAndWeight) {
    auto* table = PassLevelRewardVOModel::Instance();
    const std::string ranges =
        R"("smallPaypal":[0.1,0.2],"bigPaypal":[0.2,0.3],"samllAmazon":[0.1,0.2],"bigAmazon":[0.2,0.3])";
    // Box weights may be left out as long as the row does not set isNeedWeight.
    EXPECT_EQ(LoadError(*table, "[{" + ranges + R"(,"isHaveReward":[0,1,1,1]}])"), "");
    // isHaveReward needs one flag for each of the four boxes. With isNeedWeight set, the row below
    // fails in the same way for having two weights instead of four.
    EXPECT_NE(LoadError(*table, "[{" + ranges + R"(,"isHaveReward":[0,1,1]}])"), "");
    EXPECT_NE(
        LoadError(*table,
                  "[{" + ranges +
                      R"(,"isHaveReward":[0,1,1,1],"isNeedWeight":1,"boxRewardWeight":[1,2]}])"),
        "");
    EXPECT_NE(LoadError(*table, R"([{"smallPaypal":[0.1],"isHaveReward":[0,1,1,1]}])"), "");
    EXPECT_NE(LoadError(*table, "[{" + ranges + R"(,"isHaveReward":[0,1,1,1],"bonusWeight":2}])"),
              "");
}

// The task kind decides how the numbers fill the text. A colour task turns its second number into
// a colour name, so {100, 4} reads "100 purple", and without that number the name is blue. A combo
// task inserts both numbers as they are, and a goal task has just one.
TEST(LongDayRewardTest, DescriptionsAreFilledByTheTasksKind) {
    BaseDayRewardVO row;
    row.daytaskType = BaseDayRewardVO::TypeColour;
    row.daytaskCompleteinfo = {100, 4};
    EXPECT_EQ(row.FormatDescription("destroy {0} {1} blocks"), "destroy 100 purple blocks");
    row.daytaskCompleteinfo = {100};
    EXPECT_EQ(row.FormatDescription("destroy {0} {1} blocks"), "destroy 100 blue blocks");
    row.daytaskType = BaseDayRewardVO::TypeCombo;
    row.daytaskCompleteinfo = {5, 8};
    EXPECT_EQ(row.FormatDescription("{0} clears of {1}"), "5 clears of 8");
    row.daytaskType = BaseDayRewardVO::TypeGoal;
    row.daytaskCompleteinfo = {20000};
    EXPECT_EQ(row.FormatDescription("get {0} today"), "get 20000 today");
    EXPECT_EQ(BaseDayRewardVO::ColourName(2), "green");
    EXPECT_EQ(BaseDayRewardVO::ColourName(3), "yellow");
    EXPECT_EQ(BaseDayRewardVO::ColourName(5), "red");
    EXPECT_EQ(BaseDayRewardVO::ColourName(1), "blue");
}

// A row of type 3 fills two places in its text, so a single number is refused. Type 4 is refused
// with the same single number, and a row of type 1 is refused when its description is missing.
TEST(LongDayRewardTest, AComboTaskNeedsItsClearSize) {
    auto* table = LongDayReward1VOModel::Instance();
    EXPECT_EQ(
        LoadError(*table, R"([{"daytaskType":3,"daytaskDec":"d","daytaskCompleteinfo":[5,8]}])"),
        "");
    EXPECT_NE(
        LoadError(*table, R"([{"daytaskType":3,"daytaskDec":"d","daytaskCompleteinfo":[5]}])"), "");
    EXPECT_NE(
        LoadError(*table, R"([{"daytaskType":4,"daytaskDec":"d","daytaskCompleteinfo":[5]}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"daytaskType":1,"daytaskCompleteinfo":[5]}])"), "");
}

}  // namespace
