// Which cells justify a coin change, which way, and how often a day, against the content's tables
// and against a copy whose limits are small.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "support/ServerContentCopy.h"

namespace DevServerTests {
namespace {

const Json LevelChest = Json::array({"PassNewCoin1", 0, "reward"});   // 100 to 200 coins
const Json PropPrice = Json::array({"AppCommon", 1, "staticValue"});  // 1000 coins
const Json ShopPrice = Json::array({"PropRedeem", 0, "Coins"});       // 1000 coins

// There is no SetUp: a test calls Begin itself, before anything else, so that it can choose the
// server's options. Until then Credit and Run have no client to use.
class DevServerCells : public DevServerFixture {
  protected:
    void Begin(BrixelTest::DevServerProcess::Options options = {}) {
        StartServer(std::move(options));
        client = ConnectRegistered();
        ASSERT_TRUE(client);
        const Json login = LogIn(*client, std::nullopt);
        credit = login["basic"].value("credit", int64_t{0});
        // The caps count per server day: start at the beginning of one.
        const int64_t now = login["now"].get<int64_t>();
        // With `now` 80000 seconds into its day the clock goes on by 6400. Without this, a run
        // begun just before midnight could cross into the next day and have its counts cleared
        // halfway.
        ASSERT_EQ("ok", server.Command("clock " + std::to_string(86400 - now % 86400)));
    }

    // The reply's err, and the balance it reports in `credit`.
    std::string Credit(int64_t change, const Json& position, const std::string& table = "") {
        EXPECT_TRUE(Send(*client, "C2S_update_credit", CreditReport(change, position, table)));
        const Json reply = NextOf(*client, "S2C_update_credit").value_or(Json());
        // A refusal carries the balance as well, so this is refreshed after every report and Run
        // can compare it in both cases.
        credit = reply["data"].value("credit", int64_t{-1});
        // A reply without an err gives "?" and so counts as a refusal, not as an accepted change.
        return reply.value("err", "?");
    }

    // A null position leaves the table's name as the only hint of where the coins come from, so
    // `table` is filled in for those cases.
    struct Case {
        const char* name;
        int64_t change;
        Json position;
        std::string table;
        bool accepted;
    };
    // The cases share one player, so their order counts: each starts from the balance the ones
    // before it left.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Kept here because Credit overwrites the member with the reply's balance.
            const int64_t before = credit;
            const std::string err = Credit(c.change, c.position, c.table);
            EXPECT_EQ(err.empty(), c.accepted) << err;
            EXPECT_EQ(credit, before + (c.accepted ? c.change : 0));
        }
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    int64_t credit = 0;
};

TEST_F(DevServerCells, AGainComesFromARewardCellAndASpendFromAPriceCell) {
    Begin();
    // The two gains make 1100 coins, so the refused spends of 200 are covered and fail for their
    // cell alone. The prop's price then leaves 100, and the shop's 1000 fails for the balance
    // although its cell is a price.
    Run({{"a gain from the prop's price", 1000, PropPrice, "", false},
         {"a gain from the shop's cost", 1000, ShopPrice, "", false},
         {"a gain from a reward cell", 200, LevelChest, "", true},
         {"a second one", 900, Json::array({"SuperNew1", 1, "coin"}), "", true},
         {"a spend from a reward cell", -200, LevelChest, "", false},
         {"a spend without a cell", -200, nullptr, "PassNewCoin1", false},
         {"the prop's price", -1000, PropPrice, "", true},
         {"the shop's cost, not covered", -1000, ShopPrice, "", false}});
}

TEST_F(DevServerCells, OnlyRewardColumnsPayAndATableAloneIsCheckedAgainstThem) {
    Begin();
    // Without a position the amount has to fit a paying column of the named table: PassNewCoin1
    // accepts 150, which is within its 100 to 200, but not the 10 of its level column.
    Run({{"a level's target score", 1000, Json::array({"TargetScores", 0, "targetScores"}), "",
          false},
         {"a row id", 1, Json::array({"NewSigns1", 0, "id"}), "", false},
         {"a level column", 10, Json::array({"PassNewCoin1", 0, "level"}), "", false},
         {"a settings constant", 3000, Json::array({"AppCommon", 3, "staticValue"}), "", false},
         {"coinAllRewardRange, which nothing pays from", 100,
          Json::array({"OtherRewardConst", 2, "staticValue"}), "", false},
         {"the table alone: its level column", 10, nullptr, "PassNewCoin1", false},
         {"the table alone: its reward", 150, nullptr, "PassNewCoin1", true},
         {"the table alone: a chest weight", 60, nullptr, "RandomChest1", false},
         {"the table alone: a chest's coin limit", 3000, nullptr, "RandomChest1", false},
         {"the table alone: a chest's coins", 250, nullptr, "RandomChest1", true},
         {"the table alone: a day task's threshold", 20000, nullptr, "LongDayReward1", false},
         {"the table alone: a day task's coins", 500, nullptr, "LongDayReward1", true}});
}

TEST_F(DevServerCells, ARandomChestPaysWhileTheDaysCoinsAreBelowItsLimit) {
    Begin();
    // RandomChest1's coinLimit: 3000 coins a day, whether the report names a cell or the table.
    for (int i = 0; i < 10; ++i) {
        // Even rounds name the table alone and odd ones the cell, five of each. Both must go into
        // one count for 10 x 300 to reach 3000.
        ASSERT_EQ(
            Credit(300, i % 2 == 0 ? Json(nullptr) : Json::array({"RandomChest1", 0, "maxCoins"}),
                   "RandomChest1"),
            "")
            << i;
    }
    EXPECT_EQ(Credit(100, nullptr, "RandomChest1"),
              "CHANGE REFUSED: the day's 3000 random_chest coins are paid");
    EXPECT_NE(Credit(100, nullptr, "RandomChest2"), "") << "the other variant counts with it";
    ASSERT_EQ("ok", server.Command("clock 86400"));
    EXPECT_EQ(Credit(100, nullptr, "RandomChest2"), "");
}

TEST_F(DevServerCells, DayTasksAndGoldBlocksHaveTheDaysLimitsOfTheirRows) {
    BrixelTest::ServerContentCopy content;
    // Only the first row pays coins. The second row's 0.2 must not raise the day's number of coin
    // payments, which stays 1.
    content.SetTable("LongDayReward1", Json::array({Json{{"id", 1},
                                                         {"daytaskType", 1},
                                                         {"daytaskDec", "score"},
                                                         {"daytaskCompleteinfo", {100}},
                                                         {"dayrewardType", 0},
                                                         {"dayreward", 500}},
                                                    Json{{"id", 2},
                                                         {"daytaskType", 2},
                                                         {"daytaskDec", "blocks"},
                                                         {"daytaskCompleteinfo", {10, 2}},
                                                         {"dayrewardType", 1},
                                                         {"dayreward", 0.2}}}));
    // Starts from the content's own table and changes one value, so the rows keep their places and
    // the gold cell at row 4 still fits.
    std::ifstream in(std::string(BRIXEL_SOURCE_DIR) + "/content/config/AppCommon.json");
    Json appCommon = Json::parse(in);
    for (Json& row : appCommon) {
        if (row["staticKey"] == "GoldBlockLimit") {
            row["staticValue"] = 10;
        }
    }
    content.SetTable("AppCommon", appCommon);
    BrixelTest::DevServerProcess::Options options;
    // The copy has to be complete before Begin, since the server gets it through its start
    // arguments.
    options.extraArgs = content.Args();
    Begin(options);
    // One coin row: one payment a day.
    EXPECT_EQ(Credit(500, nullptr, "LongDayReward1"), "");
    EXPECT_EQ(Credit(500, nullptr, "LongDayReward1"),
              "CHANGE REFUSED: the day's 1 day_task:LongDayReward1 payments are made");
    // Gold blocks of 2 coins: placed while the day's gold coins are below 10, a board at a time.
    const Json gold = Json::array({"AppCommon", 4, "staticValue"});
    // 105 payments of 2 coins make 210: the limit of 10 and 200 more, the worth of 100 blocks.
    // Reports past 10 coins are therefore still accepted.
    for (int i = 0; i < 105; ++i) {
        ASSERT_EQ(Credit(2, gold), "") << i;
    }
    EXPECT_EQ(Credit(2, gold), "CHANGE REFUSED: the day's 210 gold_block coins are paid");
    ASSERT_EQ("ok", server.Command("clock 86400"));
    EXPECT_EQ(Credit(2, gold), "");
    EXPECT_EQ(Credit(500, nullptr, "LongDayReward1"), "");
}

}  // namespace
}  // namespace DevServerTests
