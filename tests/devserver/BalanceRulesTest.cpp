/*
 * Checks whether BalanceRules accepts a coin or cash change as justified by a table cell. Check
 * takes the position of the cell, or just a table name when the position is null, together with
 * the signed change, and returns an empty string for acceptance or a fault text. The catalogue
 * from Cells decides which columns can justify a gain and which a spend, so the same number in
 * another column counts for nothing. Number is tested apart from this, as it reads limits that pay
 * nothing.
 */
#include "devserver/BalanceRules.h"

#include <gtest/gtest.h>

#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

using QuorelCore::Json;

const Json& Tables() {
    // Parsed once and shared by the tests, which only read it.
    static const Json tables = QuorelCore::SerializeUtil::Parse(R"({
      "Coins": [{"id": 1, "reward": 110}, {"id": 2, "reward": 120}],
      "Chest": [{"id": 1, "minCoins": 100, "maxCoins": 300}, {"id": 2, "minCoins": 300, "maxCoins": 600}],
      "Level": [{"level": 1, "reward": [10, 20]}, {"level": 2, "reward": [30, 40]}],
      "Banded": [{"count": 3, "coin": [100, 200]}, {"count": 5, "coin": [300, 400]}],
      "Cash": [{"id": 1, "reward": 0.3}],
      "Caps": [{"id": 1, "max": [1, 2, 3]}, {"id": 2, "max": 30}],
      "Shop": [{"id": 1, "price": 50}]
    })");
    return tables;
}

// Which cells of those tables pay and which charge.
DevServer::CellCatalogue Cells() {
    using Kind = DevServer::CellCatalogue::Kind;
    // The max column of Caps and the id columns are left out on purpose, so that cases can show
    // their numbers justify no change.
    DevServer::CellCatalogue cells;
    for (const char* table : {"Coins", "Level", "Cash"}) {
        cells.Add(table, "reward", Kind::Reward);
    }
    // The two columns form one range per row, and either end may be named: 450 fits row 1, 300 to
    // 600, through maxCoins.
    cells.Add("Chest", "minCoins", Kind::Reward);
    cells.Add("Chest", "maxCoins", Kind::Reward);
    cells.Add("Banded", "coin", Kind::Reward);
    cells.Add("Shop", "price", Kind::Price);
    return cells;
}

// One row of the table below. position is JSON text, with "null" for none; from is the table to
// search in that case; change is negative for a spend.
struct Case {
    const char* name;
    const char* position;
    const char* from;
    double change;
    bool accepted;
};

// GoogleTest finds this overload through the namespace of Case and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class BalanceRulesCases : public ::testing::TestWithParam<Case> {};

TEST_P(BalanceRulesCases, ChecksTheChangeAgainstTheNamedCell) {
    const Case& c = GetParam();
    // Naming Banded lets a row also accept the range of the row before it: row 1 takes 350 from
    // its own range and 150 from row 0, but row 0 does not take 350. Level is not named, so its
    // row 1 refuses 15.
    const DevServer::BalanceRules rules(Tables(), {"Banded"}, Cells());
    const std::string fault =
        rules.Check(QuorelCore::SerializeUtil::Parse(c.position), c.from, c.change);
    // On a mismatch the fault text is printed, which tells why the change was refused.
    EXPECT_EQ(fault.empty(), c.accepted) << fault;
}

// Amounts must fit the cell itself: for 110, neither 111 nor the double 220 passes. The cash case
// passes 0.3 rounded to single precision, which differs slightly from the table's double and still
// has to match. A price of 50 justifies only -50. With a null position any row of the named table
// may match, yet still only through a reward column and only for a gain. The lambda at the end
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, BalanceRulesCases,
    ::testing::Values(
        Case{"NumberCell", R"(["Coins", 0, "reward"])", "", 110, true},
        Case{"ARewardCellJustifiesNoSpend", R"(["Coins", 1, "reward"])", "", -120, false},
        Case{"PriceSpend", R"(["Shop", 0, "price"])", "", -50, true},
        Case{"APriceCellJustifiesNoGain", R"(["Shop", 0, "price"])", "", 50, false},
        Case{"AnotherPrice", R"(["Shop", 0, "price"])", "", -60, false},
        Case{"AColumnThatIsNoRewardOrPrice", R"(["Coins", 0, "id"])", "", 1, false},
        Case{"ACapCellPaysNothing", R"(["Caps", 1, "max"])", "", 30, false},
        Case{"AnotherRowsNumber", R"(["Coins", 0, "reward"])", "", 120, false},
        Case{"DoubleOfTheCell", R"(["Coins", 0, "reward"])", "", 220, false},
        Case{"OffByOne", R"(["Coins", 0, "reward"])", "", 111, false},
        Case{"RangeLowEnd", R"(["Level", 0, "reward"])", "", 10, true},
        Case{"RangeHighEnd", R"(["Level", 0, "reward"])", "", 20, true},
        Case{"RangeInside", R"(["Level", 0, "reward"])", "", 15, true},
        Case{"BelowTheRange", R"(["Level", 0, "reward"])", "", 9, false},
        Case{"AboveTheRange", R"(["Level", 0, "reward"])", "", 21, false},
        Case{"UnbandedPreviousRow", R"(["Level", 1, "reward"])", "", 15, false},
        Case{"MinMaxPairLow", R"(["Chest", 0, "minCoins"])", "", 100, true},
        Case{"MinMaxPairHigh", R"(["Chest", 0, "maxCoins"])", "", 300, true},
        Case{"MinMaxPairInside", R"(["Chest", 1, "maxCoins"])", "", 450, true},
        Case{"MinMaxPairAbove", R"(["Chest", 0, "minCoins"])", "", 301, false},
        Case{"BandedOwnRow", R"(["Banded", 1, "coin"])", "", 350, true},
        Case{"BandedPreviousRow", R"(["Banded", 1, "coin"])", "", 150, true},
        Case{"BandedNextRowIsNot", R"(["Banded", 0, "coin"])", "", 350, false},
        Case{"CashAsSinglePrecision", R"(["Cash", 0, "reward"])", "", double{0.3f}, true},
        Case{"WrongColumn", R"(["Coins", 0, "coin"])", "", 110, false},
        Case{"RowPastTheEnd", R"(["Coins", 2, "reward"])", "", 110, false},
        Case{"NegativeRow", R"(["Coins", -1, "reward"])", "", 110, false},
        Case{"UnknownTable", R"(["Nope", 0, "reward"])", "", 110, false},
        Case{"RowAsText", R"(["Coins", "0", "reward"])", "", 110, false},
        Case{"TwoItems", R"(["Coins", 0])", "", 110, false},
        Case{"ZeroChange", R"(["Coins", 0, "reward"])", "", 0, false},
        Case{"NoPositionFitsARowOfTheTable", "null", "Coins", 120, true},
        Case{"NoPositionFitsARangeOfTheTable", "null", "Level", 35, true},
        Case{"NoPositionFitsNoRow", "null", "Coins", 130, false},
        Case{"NoPositionIdsDoNotCount", "null", "Coins", 2, false},
        Case{"NoPositionOnlyRewardColumnsCount", "null", "Caps", 30, false},
        Case{"NoPositionPriceIsNoReward", "null", "Shop", 50, false},
        Case{"NoPositionSpend", "null", "Coins", -110, false},
        Case{"NoPositionUnknownTable", "null", "Nope", 110, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(BalanceRulesNumber, ReadsACapCellAndAListByDay) {
    // Built without a catalogue: reading a limit does not depend on a column being a reward or a
    // price.
    const DevServer::BalanceRules rules(Tables());
    std::string fault;
    // A plain number is the same for each day; the second argument matters only for lists.
    EXPECT_EQ(rules.Number(QuorelCore::SerializeUtil::Parse(R"(["Caps", 1, "max"])"), 0, fault),
              30);
    const Json byDay = QuorelCore::SerializeUtil::Parse(R"(["Caps", 0, "max"])");
    EXPECT_EQ(rules.Number(byDay, 0, fault), 1);
    EXPECT_EQ(rules.Number(byDay, 2, fault), 3);
    // A day past the end takes the last entry: index 9 in [1, 2, 3] gives 3.
    EXPECT_EQ(rules.Number(byDay, 9, fault), 3);
    // Row 5 does not exist, so the result is empty and the reason is written to fault.
    EXPECT_FALSE(rules.Number(QuorelCore::SerializeUtil::Parse(R"(["Caps", 5, "max"])"), 0, fault));
    EXPECT_FALSE(fault.empty());
}

}  // namespace
}  // namespace DevServerTests
