/*
 * Checks which reward cells have a daily cap, how large it is, and how BalanceRules replaces
 * unusable constants and coin ranges with built-in ones. Caps carry a group name, so several cells
 * can count against one allowance, as both sign-in tables do. The tests build the tables from JSON
 * text, then query DailyCapOf for caps, or Check and Warnings for ranges.
 */
#include <gtest/gtest.h>

#include <optional>

#include "devserver/BalanceRules.h"
#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

using QuorelCore::Json;

// Both arguments are inserted as raw JSON: the spin constants as an array, bigRange as whatever
// value the test wants in the first row, valid or not.
Json Tables(const char* spinConst, const char* bigRange) {
    return QuorelCore::SerializeUtil::Parse(std::string(R"({
      "NewSigns1": [{"id": 1, "reward": 0.1}, {"id": 2, "reward": 500}],
      "NewSigns2": [{"id": 1, "reward": 200}],
      "OtherRewardConst": [
        {"id": 1, "key": "bigRewardRange", "staticKey": "bigRewardRange", "staticValue": )") +
                                            bigRange + R"(},
        {"id": 2, "key": "spinRewardRange", "staticKey": "spinRewardRange", "staticValue": [0, 10000]},
        {"id": 4, "key": "specialChestRange", "staticKey": "specialChestRange", "staticValue": [0, 10000]}],
      "MMSpinConst": )" + spinConst + R"(,
      "PassCoin1": [{"id": 1, "reward": 110}]
    })");
}

const char* const SpinConst = R"([
  {"id": 1, "key": "spinRewardRefreshTime", "staticKey": "spinRewardRefreshTime", "staticValue": 3600},
  {"id": 2, "key": "spinVideoRewardMaxCount", "staticKey": "spinVideoRewardMaxCount", "staticValue": 10}])";

TEST(BalanceRulesDailyCap, SignInTablesTheSpinRowsAndTheChestRowHaveTheirCaps) {
    const DevServer::BalanceRules rules(Tables(SpinConst, "[0, 50000]"));
    // An empty group means that no cap is expected, and limit is then not looked at.
    struct Case {
        Json position;
        std::optional<std::string> group;
        int64_t limit;
    };
    // Positions use the row's index from 0, not its id: the chest row has id 4 but index 2. A
    // reward cell without a cap, a row past the end and a null position all give no cap.
    const Case cases[] = {
        // One sign-in a day, whichever of the two tables the claim names.
        {Json::array({"NewSigns1", 1, "reward"}), "sign_in", 1},
        {Json::array({"NewSigns2", 0, "reward"}), "sign_in", 1},
        // 5 charges, one more each hour of the day, and the day's videos.
        {Json::array({"OtherRewardConst", 0, "staticValue"}), "lucky_spin", 5 + 24 + 10},
        {Json::array({"OtherRewardConst", 1, "staticValue"}), "lucky_spin", 5 + 24 + 10},
        // The special chests' row: both chests' refills with the built-in constants.
        {Json::array({"OtherRewardConst", 2, "staticValue"}), "special_chest", 1 + 144 + 10 + 24},
        {Json::array({"PassCoin1", 0, "reward"}), std::nullopt, 0},
        {Json::array({"NewSigns1", 9, "reward"}), std::nullopt, 0},
        {Json(), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.dump());
        const auto cap = rules.DailyCapOf(c.position);
        // Compares presence first and stops on a mismatch, so the dereferences below are valid on
        // both sides.
        ASSERT_EQ(cap.has_value(), c.group.has_value());
        if (cap) {
            EXPECT_EQ(cap->group, *c.group);
            EXPECT_EQ(cap->limit, c.limit);
        }
    }
}

TEST(BalanceRulesDailyCap, MissingOrBadSpinConstantsTakeTheBuiltInValues) {
    // One case leaves the constants out, the other gives a refresh time of 0, which cannot divide
    // the day.
    for (const char* spinConst :
         {"[]", R"([{"staticKey": "spinRewardRefreshTime", "staticValue": 0}])"}) {
        const DevServer::BalanceRules rules(Tables(spinConst, "[0, 50000]"));
        const auto cap = rules.DailyCapOf(Json::array({"OtherRewardConst", 0, "staticValue"}));
        ASSERT_TRUE(cap);
        // The built-in values are a refresh every 5400 s and 50 videos: 5 + 16 + 50 = 71.
        EXPECT_EQ(cap->limit, 5 + 86400 / 5400 + 50) << spinConst;
    }
}

TEST(BalanceRulesDailyCap, ACoinRangeWhoseEndsDoNotRiseTakesItsBuiltInRange) {
    // Equal ends, falling ends, a list of one and a plain number: none is a rising pair.
    for (const char* bad : {"[500, 500]", "[900, 100]", "[7]", "12"}) {
        SCOPED_TRACE(bad);
        const DevServer::BalanceRules rules(Tables(SpinConst, bad));
        // Exactly one warning, as the other two ranges in the tables are valid.
        ASSERT_EQ(rules.Warnings().size(), 1u);
        const Json big = Json::array({"OtherRewardConst", 0, "staticValue"});
        // The built-in range ends at 50000, so that amount passes with an empty fault and one more
        // is refused.
        EXPECT_EQ(rules.Check(big, "", 50000), "");
        EXPECT_NE(rules.Check(big, "", 50001), "");
    }
    const DevServer::BalanceRules good(Tables(SpinConst, "[10, 20]"));
    EXPECT_TRUE(good.Warnings().empty());
    // A valid range is used as given: 30 is above 20 and refused, though the built-in range would
    // allow it.
    EXPECT_NE(good.Check(Json::array({"OtherRewardConst", 0, "staticValue"}), "", 30), "");
}

}  // namespace
}  // namespace DevServerTests
