/*
 * Loads small JSON tables into the puzzle configuration models and checks both their lookups and
 * the rules a table must pass at load. LoadRows fills a table that should be accepted; LoadError
 * returns an empty string for an accepted table and otherwise a message, which for a bad row
 * starts with the path of the member. The models are shared objects reached through Instance(), so
 * a test loads its own rows before it looks anything up. Many lookups count on complete ids or
 * rising thresholds, which is what the load checks secure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TableRows.h"
#include "data/tables/puzzle/EliminateScoreVOModel.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "data/tables/puzzle/PropLimitVOModel.h"
#include "data/tables/puzzle/PropRedeemVOModel.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/RewardsMaxVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "util/text/TextFormat.h"

using BrixelTest::LoadError;
using BrixelTest::LoadRows;
using QuorelCore::TextFormat;
using namespace ProjectApp::Data;

namespace {

// Rows with ids 1 to count whose column takes value(id).
template <class F>
std::string IdRows(int count, const char* column, F value) {
    std::string rows = "[";
    for (int id = 1; id <= count; ++id) {
        // Doubled braces stand for literal ones in the format text. With count 2, column "score"
        // and value 10 * id the result is [{"id":1,"score":10},{"id":2,"score":20}].
        rows += TextFormat::Of("{0}{{\"id\":{1},\"{2}\":{3}}}", id > 1 ? "," : "", id, column,
                               value(id));
    }
    return rows + "]";
}

TEST(TargetScoresTest, PastTheTableEachLevelAddsEightThousand) {
    auto* table = TargetScoresVOModel::Instance();
    LoadRows(*table, R"([{"id":1,"targetScores":1000},{"id":2,"targetScores":2500},
                         {"id":3,"targetScores":4500}])");
    EXPECT_EQ(table->GetTargetScore(1), 1000);
    EXPECT_EQ(table->GetTargetScore(3), 4500);
    // Level 6 lies three levels past the last row, so the target is 4500 + 24000 = 28500. Level 0
    // lies before the table and gets 0.
    EXPECT_EQ(table->GetTargetScore(6), 4500 + 3 * 8000);
    EXPECT_EQ(table->GetTargetScore(0), 0);
    // Far beyond the table the target saturates instead of wrapping round.
    EXPECT_EQ(table->GetTargetScore(2000000000), 2147483647);
}

// Both a gap in the ids and an empty table are refused, the latter having no last row to extend
// the targets from.
TEST(TargetScoresTest, IdsMustRunFromOne) {
    EXPECT_NE(LoadError(*TargetScoresVOModel::Instance(), R"([{"id":1},{"id":3}])"), "");
    EXPECT_NE(LoadError(*TargetScoresVOModel::Instance(), "[]"), "");
}

// GetGroupScore adds up the rows 1 to n, so ten blocks give 10 * (1 + 2 + ... + 10) = 550.
// GetBlockScore reads the single row n. An ordinal without a row counts 0 instead of failing.
TEST(EliminateScoreTest, GroupScoresTheRowsOneToItsSize) {
    auto* table = EliminateScoreVOModel::Instance();
    LoadRows(*table, IdRows(100, "score", [](int id) { return 10 * id; }));
    EXPECT_EQ(table->GetGroupScore(2), 10 + 20);
    EXPECT_EQ(table->GetGroupScore(10), 550);
    EXPECT_EQ(table->GetGroupScore(0), 0);
    EXPECT_EQ(table->GetBlockScore(7), 70);
    EXPECT_EQ(table->GetBlockScore(101), 0);
}

TEST(EliminateScoreTest, EveryOrdinalOfAWholeBoardNeedsItsRow) {
    auto* table = EliminateScoreVOModel::Instance();
    EXPECT_NE(LoadError(*table, IdRows(99, "score", [](int) { return 5; })), "");
    std::string gap = IdRows(100, "score", [](int) { return 5; });
    // Replaces the 8 characters of "id":50, so the table still has 100 rows but no row 50. A check
    // of the row count alone would let it pass.
    gap.replace(gap.find("\"id\":50,"), 8, "\"id\":500,");
    EXPECT_NE(LoadError(*table, gap), "");
    // A refused load leaves the table empty, not partly filled.
    EXPECT_EQ(table->GetCount(), 0);
}

// The lookup walks the rows while their threshold is at or below the total. A total of 49 passes
// 0, stops before 50 and gives 3; a total of 50 reaches the second row and gives 5. The second
// argument of IsPropLimited is limited as soon as it equals the limit, so 2 of 3 is free and 3 of
// 3 is not.
TEST(PropLimitTest, TheLadderStopsAtTheFirstThresholdAboveTheTotal) {
    auto* table = PropLimitVOModel::Instance();
    LoadRows(*table, R"([{"propCount":0,"propLimit":3},{"propCount":50,"propLimit":5}])");
    EXPECT_EQ(table->GetDailyLimit(49), 3);
    EXPECT_EQ(table->GetDailyLimit(50), 5);
    EXPECT_FALSE(table->IsPropLimited(49, 2));
    EXPECT_TRUE(table->IsPropLimited(49, 3));
}

// A total of 9 reaches no row, so the limit is 0 and even a count of 0 meets it.
TEST(PropLimitTest, BelowTheFirstThresholdPropsAreLimitedAtOnce) {
    auto* table = PropLimitVOModel::Instance();
    LoadRows(*table, R"([{"propCount":10,"propLimit":3}])");
    EXPECT_EQ(table->GetDailyLimit(9), 0);
    EXPECT_TRUE(table->IsPropLimited(9, 0));
}

// An empty table is a case of its own. Treated like a total below the first threshold it would
// give a limit of 0 and block everything.
TEST(PropLimitTest, AnEmptyTableNeverLimits) {
    auto* table = PropLimitVOModel::Instance();
    LoadRows(*table, "[]");
    EXPECT_FALSE(table->IsPropLimited(0, 1000));
}

// The walk ends at the first threshold above the total, so rows behind a larger one would not be
// reached: with 50 first, a total of 10 would not find the row for 0.
TEST(PropLimitTest, FallingThresholdsAreRefused) {
    EXPECT_NE(LoadError(*PropLimitVOModel::Instance(),
                        R"([{"propCount":50,"propLimit":5},{"propCount":0,"propLimit":3}])"),
              "");
}

TEST(RewardScoresTest, BonusIsTheRowOfTheBlocksLeftOrTheLast) {
    auto* table = RewardScoresVOModel::Instance();
    std::string rows = "[";
    // Fills twenty rows with 2000, 1900 and so on down to 100. They carry no id and are found by
    // position, with 0 blocks left as the first row.
    for (int k = 0; k < 20; ++k) {
        rows += TextFormat::Of("{0}{{\"rewardScores\":{1}}}", k > 0 ? "," : "", 2000 - 100 * k);
    }
    LoadRows(*table, rows + "]");
    // 25 is past the last position, 19, so the last row's 100 is used.
    EXPECT_EQ(table->GetEndBonus(25), 2000 - 100 * 19);
    EXPECT_EQ(table->GetEndBonus(0), 2000);
    EXPECT_EQ(table->GetEndBonus(3), 1700);
    EXPECT_NE(LoadError(*table, "[]"), "");
}

TEST(RewardsMaxTest, LoginDaysPastTheTableUseItsLastRow) {
    auto* table = RewardsMaxVOModel::Instance();
    LoadRows(*table, IdRows(5, "allCashRewardsMax", [](int id) { return 10 * id; }));
    EXPECT_EQ(table->GetDayLimitVO(1)->id, 1);
    EXPECT_EQ(table->GetDayLimitVO(4)->id, 4);
    EXPECT_EQ(table->GetDayLimitVO(5)->id, 5);
    EXPECT_EQ(table->GetDayLimitVO(9)->id, 5);
    // Only days past the end fall back to the last row. Day 0 has no row and gives null, which a
    // caller has to expect.
    EXPECT_EQ(table->GetDayLimitVO(0), nullptr);
}

// One faulty row and where its error must point. The text in what becomes the suffix of the test's
// name, so it may hold only letters, digits and underscores and must be unique.
struct BrokenRow {
    const char* what;
    const char* row;
    const char* path;
};

// Generator rows for the difficulties 1 to count, the third one `third` when given.
std::string LevelRows(int count, const std::string& third = {}) {
    const std::string good =
        R"({"countArr":[10,12],"weightArr":[1,1],"minBlockSize":2,"maxBlockSize":6,"largeSizeChance":0.5})";
    std::string rows = "[";
    for (int id = 1; id <= count; ++id) {
        const std::string& row = id == 3 && !third.empty() ? third : good;
        // Dropping the row's opening brace lets the id be put in front of its members, giving
        // {"id":3,"countArr":... for the third row.
        rows += TextFormat::Of("{0}{{\"id\":{1},{2}", id > 1 ? "," : "", id, row.substr(1));
    }
    return rows + "]";
}

class LevelGenerateBrokenRowTest : public ::testing::TestWithParam<BrokenRow> {};

TEST_P(LevelGenerateBrokenRowTest, IsAConfigurationError) {
    const std::string error =
        LoadError(*LevelGenerateVOModel::Instance(), LevelRows(5, GetParam().row));
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // message begins with the path. Index 2 is the row with id 3, as paths count from zero. Five
    // good rows load without error, so the replaced row is the only cause.
    EXPECT_EQ(error.rfind(GetParam().path, 0), 0u) << error;
}

// Each row breaks one rule and leaves the rest intact. In NegativeWeight the weights 3 and -1
// still add up to 2, so checking the sum alone would not catch it. A minimum above the maximum is
// reported at maxBlockSize. TextCount fails on an element, so its path also carries the index
// inside the array.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelGenerateBrokenRowTest,
    ::testing::Values(
        BrokenRow{"ShortWeights",
                  R"({"countArr":[10,12],"weightArr":[1],"minBlockSize":2,"maxBlockSize":6})",
                  "[2].weightArr"},
        BrokenRow{"NoCounts", R"({"countArr":[],"weightArr":[],"minBlockSize":2,"maxBlockSize":6})",
                  "[2].countArr"},
        BrokenRow{"TooManyRegions",
                  R"({"countArr":[35],"weightArr":[1],"minBlockSize":2,"maxBlockSize":6})",
                  "[2].countArr"},
        BrokenRow{"NoRegion",
                  R"({"countArr":[0],"weightArr":[1],"minBlockSize":2,"maxBlockSize":6})",
                  "[2].countArr"},
        BrokenRow{"ZeroWeights",
                  R"({"countArr":[10,12],"weightArr":[0,0],"minBlockSize":2,"maxBlockSize":6})",
                  "[2].weightArr"},
        BrokenRow{"NegativeWeight",
                  R"({"countArr":[10,12],"weightArr":[3,-1],"minBlockSize":2,"maxBlockSize":6})",
                  "[2].weightArr"},
        BrokenRow{"MinAboveMax",
                  R"({"countArr":[10],"weightArr":[1],"minBlockSize":7,"maxBlockSize":6})",
                  "[2].maxBlockSize"},
        BrokenRow{"BeyondTheBoard",
                  R"({"countArr":[10],"weightArr":[1],"minBlockSize":2,"maxBlockSize":101})",
                  "[2].maxBlockSize"},
        BrokenRow{
            "ChanceAboveOne",
            R"({"countArr":[10],"weightArr":[1],"minBlockSize":2,"maxBlockSize":6,"largeSizeChance":1.5})",
            "[2].largeSizeChance"},
        BrokenRow{"TextCount",
                  R"({"countArr":["ten"],"weightArr":[1],"minBlockSize":2,"maxBlockSize":6})",
                  "[2].countArr[0]"}),
    [](const auto& info) { return std::string(info.param.what); });

// Four otherwise good rows are refused and five are accepted, so the number of difficulties is
// part of the load check.
TEST(LevelGenerateTest, EveryDifficultyOfTheLevelFlowNeedsItsRow) {
    EXPECT_NE(LoadError(*LevelGenerateVOModel::Instance(), LevelRows(4)), "");
    EXPECT_EQ(LoadError(*LevelGenerateVOModel::Instance(), LevelRows(5)), "");
    EXPECT_EQ(LevelGenerateVOModel::Instance()->GetVO(5)->weightArr, (std::vector<int32_t>{1, 1}));
}

TEST(PropRedeemTest, ItemsAddCountsForEveryPropTheyName) {
    auto* table = PropRedeemVOModel::Instance();
    LoadRows(
        *table,
        R"([{"id":1,"Coins":1000,"propIndex":[0,2],"addCount":[1,3],"IconName":"a","Title":"t"}])");
    // Read before the refused loads below, because they work on the same table object. Entries of
    // propIndex and addCount belong together by position: prop 0 gets 1 and prop 2 gets 3.
    EXPECT_EQ(table->GetVO(1)->addCount, (std::vector<int32_t>{1, 3}));
    // Two props with a single count leave the second one without a value.
    EXPECT_NE(LoadError(*table, R"([{"id":1,"propIndex":[0,2],"addCount":[1]}])"), "");
    EXPECT_NE(LoadError(*table, R"([{"id":1,"propIndex":[4],"addCount":[1]}])"), "");
    EXPECT_NE(
        LoadError(
            *table,
            R"([{"id":1,"propIndex":[0],"addCount":[1]},{"id":3,"propIndex":[0],"addCount":[1]}])"),
        "");
}

}  // namespace
