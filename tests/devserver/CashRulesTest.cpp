/*
 * Checks which positive cash changes `CashRules` accepts. Each row of the case table pairs a
 * player's state with the config cell a payment claims to come from. `Check` returns a fault text,
 * and an empty one means the payment is accepted. The rows share the small config built by
 * `Tables`, so their balances, limits and row numbers only make sense against its figures. A last
 * test reads the limits directly and tries the rules on an empty config.
 */
#include "devserver/CashRules.h"

#include <gtest/gtest.h>

#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

using QuorelCore::Json;

// Positions address rows by their place in the array, counted from 0, not by `id`: `["MMGpCard1",
// 2, "rewardRange"]` is the row with id 3 and level 50. Inserting or reordering rows here changes
// what the cases mean.
const Json& Tables() {
    static const Json tables = QuorelCore::SerializeUtil::Parse(R"({
      "MMGpCardConst": [
        {"id": 1, "key": "maxReward", "staticValue": 300},
        {"id": 2, "key": "dayLimitRewardCount", "staticValue": 3},
        {"id": 3, "key": "rewardRange", "staticValue": [0.01, 5]},
        {"id": 4, "key": "ppkConfigValue", "staticValue": 5}
      ],
      "AppCommon": [{"id": 1, "staticKey": "gpGetFreeRewardByMax", "staticValue": 40}],
      "MMPaypalConst": [{"id": 1, "key": "ActiveTime", "staticValue": 2}],
      "MMGpCard1": [{"id": 1, "level": 20, "rewardRange": [0.005, 0.03]},
                    {"id": 2, "level": 30, "rewardRange": [0.005, 0.03]},
                    {"id": 3, "level": 50, "rewardRange": [0.005, 0.03]},
                    {"id": 4, "level": 300, "rewardRange": [0.005, 0.03]}],
      "MMGpCard2": [{"id": 1, "level": 5, "rewardRange": [0.05, 0.3]}],
      "MMPaypal": [{"id": 1, "level": 20, "rewardRange": [0.2, 1.0]}],
      "LongTermReward": [{"id": 1, "reward": 0.5}]
    })");
    return tables;
}

// Only the PP balance varies. Cases that need the switch or the cash record to be absent build
// their own object instead.
Json Basic(bool giftSwitch, double balance) {
    return Json{{"gifts_switch", giftSwitch}, {"SPEC_COIN", {{"PP", balance}, {"GP", 0.0}}}};
}

// `position` is JSON text that the test parses, so the text `null` stands for a report without a
// position. `preferences` defaults to an empty object, which is a player outside the timed mode.
struct Case {
    const char* name;
    const char* position;
    Json basic;
    int64_t paidToday;
    bool accepted;
    Json preferences = Json::object();
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Case`.
// Failures then show the case's name and not a dump of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CashRulesCases : public ::testing::TestWithParam<Case> {};

TEST_P(CashRulesCases, APositiveCashChangeNeedsTheSwitchRoomAndItsDaysCount) {
    const Case& c = GetParam();
    const DevServer::CashRules rules(Tables());
    const std::string fault = rules.Check(c.basic, QuorelCore::SerializeUtil::Parse(c.position),
                                          c.paidToday, c.preferences);
    EXPECT_EQ(fault.empty(), c.accepted) << fault;
}

// The rows come in pairs around a limit. With PP at 10 the fitting MMGpCard1 row is 0 (level 20),
// at 35 and 45 it is row 2 (level 50), and at 299.99 row 3 (level 300). At 35, below the 40 of
// gpGetFreeRewardByMax, row 1 passes too, but at 45 it does not. Two payments today leave room
// under the limit of 3, three do not. A newTime of 0 keeps the timed mode running, while 2 * 86400
// reaches its ActiveTime of 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CashRulesCases,
    ::testing::Values(
        Case{"Draw", R"(["MMGpCard1", 0, "rewardRange"])", Basic(true, 10), 0, true},
        Case{"PaypalDraw", R"(["MMPaypal", 0, "rewardRange"])", Basic(true, 10), 2, true,
             Json{{"isOpenThisModel", 1}, {"newTime", 0}}},
        // The table in force follows the player's state, the row the balance.
        Case{"PaypalOutsideTheTimedMode", R"(["MMPaypal", 0, "rewardRange"])", Basic(true, 10), 0,
             false},
        Case{"PaypalAfterTheTimedPeriod", R"(["MMPaypal", 0, "rewardRange"])", Basic(true, 10), 0,
             false, Json{{"isOpenThisModel", 1}, {"newTime", 2 * 86400}}},
        Case{"MainTableDuringTheTimedMode", R"(["MMGpCard1", 0, "rewardRange"])", Basic(true, 10),
             0, false, Json{{"isOpenThisModel", 1}, {"newTime", 0}}},
        Case{"TheOtherMainTable", R"(["MMGpCard2", 0, "rewardRange"])", Basic(true, 10), 0, false},
        Case{"AtPpkConfigValueTheSecondTable", R"(["MMGpCard2", 0, "rewardRange"])", Basic(true, 5),
             0, true},
        Case{"ARowAboveTheBalancesRow", R"(["MMGpCard1", 1, "rewardRange"])", Basic(true, 10), 0,
             false},
        Case{"TheBalancesRow", R"(["MMGpCard1", 2, "rewardRange"])", Basic(true, 35), 0, true},
        Case{"AStepDownBelowGpGetFreeRewardByMax", R"(["MMGpCard1", 1, "rewardRange"])",
             Basic(true, 35), 0, true},
        Case{"NeverDownToRowZero", R"(["MMGpCard1", 0, "rewardRange"])", Basic(true, 35), 0, false},
        Case{"NoStepDownAtGpGetFreeRewardByMax", R"(["MMGpCard1", 1, "rewardRange"])",
             Basic(true, 45), 0, false},
        Case{"TheRowAtGpGetFreeRewardByMax", R"(["MMGpCard1", 2, "rewardRange"])", Basic(true, 45),
             0, true},
        Case{"DrawPastTheDaysLimit", R"(["MMGpCard1", 0, "rewardRange"])", Basic(true, 10), 3,
             false},
        Case{"FixedCashPastTheDaysLimit", R"(["MMGpCardConst", 2, "staticValue"])", Basic(true, 10),
             3, false},
        Case{"SwitchOff", R"(["MMGpCardConst", 2, "staticValue"])", Basic(false, 10), 0, false},
        Case{"NoSwitch", R"(["MMGpCard1", 0, "rewardRange"])", Json{{"SPEC_COIN", {{"PP", 1}}}}, 0,
             false},
        Case{"JustBelowMaxReward", R"(["MMGpCard1", 3, "rewardRange"])", Basic(true, 299.99), 0,
             true},
        Case{"AtMaxReward", R"(["MMGpCardConst", 2, "staticValue"])", Basic(true, 300), 0, false},
        Case{"NoCashRecord", R"(["MMGpCard2", 0, "rewardRange"])", Json{{"gifts_switch", true}}, 0,
             true},
        Case{"AnotherConstRow", R"(["MMGpCardConst", 0, "staticValue"])", Basic(true, 0), 0, false},
        Case{"AnotherColumnOfADrawTable", R"(["MMGpCard1", 0, "rewardAverage"])", Basic(true, 0), 0,
             false},
        Case{"ACoinTable", R"(["LongTermReward", 0, "reward"])", Basic(true, 0), 0, false},
        Case{"NoPosition", "null", Basic(true, 0), 0, false}));

TEST(CashRulesTest, TheLimitsAreReadFromTheConstTable) {
    const DevServer::CashRules rules(Tables());
    EXPECT_DOUBLE_EQ(rules.MaxReward(), 300);
    EXPECT_EQ(rules.DayLimit(), 3);
    using Source = DevServer::CashRules::Source;
    // Row 2 of the const table is `rewardRange`, the one const cell the cases above accept as
    // fixed cash.
    EXPECT_EQ(rules.SourceOf(Json::array({"MMGpCardConst", 2, "staticValue"})), Source::FixedCash);
    EXPECT_EQ(rules.SourceOf(Json::array({"MMPaypal", 0, "rewardRange"})), Source::Draw);
    // Without the const table nothing can be paid: no room and no fixed cell.
    const Json none = Json::object();
    // `none` is a named object and not a temporary, so it lives at least as long as the rules
    // built on it.
    const DevServer::CashRules empty(none);
    EXPECT_FALSE(
        empty.Check(Basic(true, 0), Json::array({"MMGpCard1", 0, "rewardRange"}), 0).empty());
}

}  // namespace
}  // namespace DevServerTests
