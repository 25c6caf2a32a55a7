/*
 * Reports balance changes to a running server and checks which ones it books. A report names the
 * config cell that its amount comes from, and the answer carries an error text, empty when
 * accepted, next to the resulting balance. The tests cover coins, cash and the e-wallet, whose
 * limits per day are tried by moving the server's clock. Each test logs in a new player, and its
 * steps build on the balance left by the ones before.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

class DevServerBalance : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        uid = LogIn(*client, std::nullopt)["uid"];
    }

    // Sends one report and returns the answer.
    Json Report(const std::string& type, const Json& data) {
        // EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a value. A
        // missing reply gives a null `Json`, so the caller's own checks fail next.
        EXPECT_TRUE(Send(*client, "C2S_" + type, data));
        const std::optional<Json> reply = NextOf(*client, "S2C_" + type);
        EXPECT_TRUE(reply);
        return reply.value_or(Json());
    }
    static Json Credit(int change, const Json& position) { return CreditReport(change, position); }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
};

// A cell is table, row counted from 0, and column.
const Json LevelChest = Json::array({"PassNewCoin1", 0, "reward"});   // 100 to 200 coins
const Json PropPrice = Json::array({"AppCommon", 1, "staticValue"});  // 1000 coins

TEST_F(DevServerBalance, CoinReportsChangeTheBalanceOnlyWhenTheCellAllowsIt) {
    struct Case {
        const char* name;
        int change;
        Json position;
        bool accepted;
        int64_t balance;
    };
    // The order matters, since `balance` is the running total: 0, 150, 300, 400, 1300, 1550 and at
    // last 550. Refused rows repeat the total before them. The 400 is refused because it lies
    // above the cell's 200, though 150 may be reported twice.
    const std::vector<Case> cases = {
        {"spend below zero", -1000, PropPrice, false, 0},
        {"good cell", 150, LevelChest, true, 150},
        {"doubled chest: the same amount twice", 150, LevelChest, true, 300},
        {"a multiple of the cell", 400, LevelChest, false, 300},
        {"bad row", 150, Json::array({"PassNewCoin1", 100, "reward"}), false, 300},
        {"wrong column", 150, Json::array({"PassNewCoin1", 0, "coin"}), false, 300},
        {"level chest low end", 100, LevelChest, true, 400},
        {"big-clear chest, previous band", 900, Json::array({"SuperNew1", 1, "coin"}), true, 1300},
        {"random chest between min and max", 250, Json::array({"RandomChest1", 0, "maxCoins"}),
         true, 1550},
        {"a spend the balance covers, at its price", -1000, PropPrice, true, 550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json reply = Report("update_credit", Credit(c.change, c.position));
        // The default "?" makes an answer without `err` count as refused, and it then fails the
        // prefix check as well.
        const std::string err = reply.value("err", "?");
        EXPECT_EQ(err.empty(), c.accepted) << err;
        if (!c.accepted) {
            EXPECT_EQ(err.rfind("CHANGE REFUSED: ", 0), 0u) << err;
        }
        EXPECT_EQ(reply["data"]["credit"], c.balance);
    }
    // The ledger and the balance are kept.
    server.Kill();
    // From here on the figures can only come from what the server had stored before it was killed,
    // read back under the same uid.
    ASSERT_TRUE(server.Restart());
    client = Connect();
    ASSERT_TRUE(client);
    const Json data = LogIn(*client, uid);
    EXPECT_EQ(data["basic"]["credit"], 550);
    ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"credits"}}}));
    const std::optional<Json> info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    const Json& lines = (*info)["data"]["credits"];
    // One line for each of the six accepted cases; refused reports leave none.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["change"], 150);
    EXPECT_EQ(lines[0]["from"], "PassNewCoin1_0_reward");
    EXPECT_EQ(lines[5]["change"], -1000);
    // `amount` is the balance after the change: 1550 - 1000 = 550.
    EXPECT_EQ(lines[5]["amount"], 550);
}

TEST_F(DevServerBalance, CashTakesItsCellsAndTheWholeBalanceAsAForfeit) {
    const Json cell = Json::array({"MMGpCardConst", 2, "staticValue"});  // 0.01 to 5 dollars
    const auto cash = [&](double change, const Json& position) {
        return Report("update_spec_coin", Json{{"type", "PP"},
                                               {"change", change},
                                               {"from", "test"},
                                               {"detail", nullptr},
                                               {"conf_pos", position}});
    };
    Json reply = cash(0.5, cell);
    EXPECT_EQ(reply["err"], "");
    EXPECT_DOUBLE_EQ(reply["data"]["spec_coin"].get<double>(), 0.5);
    reply = cash(0.5, cell);
    EXPECT_DOUBLE_EQ(reply["data"]["spec_coin"].get<double>(), 1.0);
    // 6.0 is above the cell's upper end of 5, so the balance stays at 1.0.
    reply = cash(6.0, cell);
    EXPECT_NE(reply["err"], "");
    EXPECT_DOUBLE_EQ(reply["data"]["spec_coin"].get<double>(), 1.0);
    // Minus the whole balance needs no cell.
    reply = cash(-1.0, nullptr);
    EXPECT_EQ(reply["err"], "");
    EXPECT_DOUBLE_EQ(reply["data"]["spec_coin"].get<double>(), 0.0);
    EXPECT_EQ(Keys(reply["data"]),
              (std::vector<std::string>{"type", "change", "spec_coin", "switch_open"}));
    // The balance is 0 by now, so -0.5 is not a forfeit of the whole, and naming a valid cell does
    // not help a negative change.
    reply = cash(-0.5, cell);
    EXPECT_NE(reply["err"], "");
}

TEST_F(DevServerBalance, EWalletGainsStopAtTheDaysCap) {
    const Json cell = Json::array({"LongTermReward", 1, "reward"});  // 1 dollar
    // A cap of 30 (the first day of RewardsMax): thirty gains, then refused.
    const Json cap = Json::array({"RewardsMax", 0, "allCashRewardsMax"});
    // The report names two cells: `conf_pos` for the amount and `day_limit_conf_pos` for the cap
    // it is held against.
    const auto usd = [&](double change) {
        return Report("update_usd", Json{{"change", change},
                                         {"from", From(cell)},
                                         {"conf_pos", cell},
                                         {"day_limit_conf_pos", cap},
                                         {"total_limit_conf_pos", nullptr}});
    };
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(usd(1)["err"], "") << i;
    }
    Json reply = usd(1);
    EXPECT_NE(reply["err"], "");
    EXPECT_DOUBLE_EQ(reply["data"]["usd"].get<double>(), 30.0);
    // A spend is never capped; the next server day starts its count again.
    EXPECT_EQ(usd(-1)["err"], "");
    // Moves the server's clock on by one day. The balance carries over while the count does not:
    // 30 - 1 + 1 gives 30 again.
    ASSERT_EQ(server.Command("clock 86400"), "ok");
    reply = usd(1);
    EXPECT_EQ(reply["err"], "");
    EXPECT_DOUBLE_EQ(reply["data"]["usd"].get<double>(), 30.0);
}

TEST_F(DevServerBalance, ADailyTaskRewardPaysTwiceItsTotalPerServerDayAndNoMore) {
    // The count starts again with every server day: begin at the start of one.
    const int64_t now = Report("heartbeat", Json::object())["data"]["time"].get<int64_t>();
    // Moves on to the next multiple of 86400. If `now % 86400` is 3600, the step is 82800.
    // Starting mid-day could let the day change between the payments and reset the count too
    // early.
    ASSERT_EQ(server.Command("clock " + std::to_string(86400 - now % 86400)), "ok");
    const Json combo15 = Json::array({"CoinTask1", 3, "reward"});  // 1000 coins, total 2
    const Json combo10 = Json::array({"CoinTask1", 2, "reward"});  // 600 coins, total 3
    // A total of 2 allows 2 * 2 = 4 payments a day, so the fifth report below is the first one
    // refused.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Report("update_credit", Credit(1000, combo15))["err"], "") << i;
    }
    Json reply = Report("update_credit", Credit(1000, combo15));
    EXPECT_EQ(reply["err"].get<std::string>().rfind("CHANGE REFUSED: ", 0), 0u) << reply["err"];
    EXPECT_EQ(reply["data"]["credit"], 4000);
    // Each row keeps its own count, and the other table of the pair its own cells.
    EXPECT_EQ(Report("update_credit", Credit(600, combo10))["err"], "");
    EXPECT_EQ(Report("update_credit", Credit(500, Json::array({"CoinTask2", 3, "reward"})))["err"],
              "");
    // A multiple of the reward stays refused whatever the count.
    EXPECT_NE(Report("update_credit", Credit(1200, combo10))["err"], "");
    // Together with the step of 1 below, this makes 86400 seconds, one full day from the start set
    // above. The refusal in between shows that the count follows the server's day and not the time
    // since the last payment.
    ASSERT_EQ(server.Command("clock 86399"), "ok");
    EXPECT_NE(Report("update_credit", Credit(1000, combo15))["err"], "") << "the same day";
    ASSERT_EQ(server.Command("clock 1"), "ok");
    reply = Report("update_credit", Credit(1000, combo15));
    EXPECT_EQ(reply["err"], "") << "a new day";
    // Four payments of the first day, the two from other cells, and the one of the new day: 6100.
    // The refused reports added nothing.
    EXPECT_EQ(reply["data"]["credit"], 4000 + 600 + 500 + 1000);
}

}  // namespace
}  // namespace DevServerTests
