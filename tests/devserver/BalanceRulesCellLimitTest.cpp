/*
 * Checks the daily cap that BalanceRules gives the special chest cell, and that neighbouring cells
 * do not share it. Each test builds small tables, constructs the rules from them and asks
 * DailyCapOf about a position made of table, row index and column.
 */
#include <gtest/gtest.h>

#include "devserver/BalanceRules.h"
#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

using QuorelCore::Json;

// Splices the argument in as raw JSON, so it must be a complete array. The chest row is at index
// 1, although its id is 2.
Json ChestTables(const char* specialOfferBox) {
    return QuorelCore::SerializeUtil::Parse(std::string(R"({
      "OtherRewardConst": [
        {"id": 1, "key": "spinRewardRange", "staticKey": "spinRewardRange", "staticValue": [0, 10]},
        {"id": 2, "key": "specialChestRange", "staticKey": "specialChestRange", "staticValue": [0, 10]}
      ],
      "SpecialOfferBox": )") + specialOfferBox +
                                            "}");
}

TEST(BalanceRulesCellLimit, TheChestCellAllowsTheDaysRefillsOfBothChests) {
    struct Case {
        const char* rows;
        int64_t perDay;
    };
    // A limit is 1, plus the free refills in a day, plus the video count, plus the video refills
    // in a day. Divisions of 86400 drop the remainder: 7000 gives 12 and 50000 gives 1, so the
    // second case is 1 + 12 + 3 + 1 = 17.
    for (const Case& c : {
             Case{R"([{"staticKey": "FreeRewardRefreshTime", "staticValue": 600},
                      {"staticKey": "VideoRewardRefreshTime", "staticValue": 3600},
                      {"staticKey": "VideoRewardMaxCount", "staticValue": 10}])",
                  1 + 144 + 10 + 24},
             Case{R"([{"staticKey": "FreeRewardRefreshTime", "staticValue": 7000},
                      {"staticKey": "VideoRewardRefreshTime", "staticValue": 50000},
                      {"staticKey": "VideoRewardMaxCount", "staticValue": 3}])",
                  1 + 12 + 3 + 1},
             // Missing or unusable constants take the built-in ones.
             Case{"[]", 1 + 144 + 10 + 24},
             Case{R"([{"staticKey": "FreeRewardRefreshTime", "staticValue": 0},
                      {"staticKey": "VideoRewardMaxCount", "staticValue": -4}])",
                  1 + 144 + 10 + 24},
         }) {
        const DevServer::BalanceRules rules(ChestTables(c.rows));
        const auto cap = rules.DailyCapOf(Json::array({"OtherRewardConst", 1, "staticValue"}));
        // Stops here when there is no cap, since the next lines dereference it.
        ASSERT_TRUE(cap) << c.rows;
        EXPECT_EQ(cap->group, "special_chest");
        EXPECT_EQ(c.perDay, cap->limit) << c.rows;
    }
}

TEST(BalanceRulesCellLimit, OnlyTheChestRowsValueCountsAsAChestPayment) {
    const DevServer::BalanceRules rules(ChestTables("[]"));
    const auto spin = rules.DailyCapOf(Json::array({"OtherRewardConst", 0, "staticValue"}));
    // The spin row may have a cap of its own; it just must not belong to the chest group.
    EXPECT_TRUE(!spin || spin->group != "special_chest");
    EXPECT_FALSE(rules.DailyCapOf(Json::array({"OtherRewardConst", 1, "key"})));
    // Row 7 is past the two rows of the table, and the null position below names no cell; neither
    // gets a cap.
    EXPECT_FALSE(rules.DailyCapOf(Json::array({"OtherRewardConst", 7, "staticValue"})));
    EXPECT_FALSE(rules.DailyCapOf(Json()));
}

}  // namespace
}  // namespace DevServerTests
