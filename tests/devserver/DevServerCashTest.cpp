// The server's own limits on cash: the gift switch, the balance at which cash stops, the cash
// rewards of one server day and the table and row in force, against the content's tables
// (maxReward 300, 200 rewards a day, MMGpCard1 above 100 dollars and MMGpCard2 up to it, steps down
// the table below 100 dollars).
#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

const Json FixedCash = Json::array({"MMGpCardConst", 2, "staticValue"});  // 0.01 to 5 dollars
const Json Draw = Json::array({"MMGpCard2", 0, "rewardRange"});           // 0.05 to 0.3 dollar

class DevServerCash : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = ConnectRegistered();
        ASSERT_TRUE(client);
        uid = LogIn(*client, std::nullopt)["uid"];
    }

    Json Cash(double change, const Json& position) {
        EXPECT_TRUE(Send(*client, "C2S_update_spec_coin",
                         Json{{"type", "PP"},
                              {"change", change},
                              {"from", "test"},
                              {"detail", nullptr},
                              {"conf_pos", position}}));
        const std::optional<Json> reply = NextOf(*client, "S2C_update_spec_coin");
        EXPECT_TRUE(reply);
        return reply.value_or(Json());
    }
    // Adds the dollars to the balance through the control line, and takes its push.
    void Grant(double dollars) {
        ASSERT_EQ(server.Command("cash " + std::to_string(dollars)), "ok");
        ASSERT_TRUE(NextOf(*client, "S2C_update_spec_coin"));
    }
    void SetPreferences(const Json& fields) {
        Json data = fields;
        data["data_ver"] = ++dataVer;
        ASSERT_TRUE(Send(*client, "C2S_preferences", data));
        ASSERT_EQ(NextOf(*client, "S2C_preferences").value_or(Json()).value("err", "?"), "");
    }
    static bool Refused(const Json& reply, const std::string& reason) {
        return reply.value("err", "") == "CHANGE REFUSED: " + reason;
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
    int64_t dataVer = 0;
};

TEST_F(DevServerCash, TheGiftSwitchOffStopsCashAndReachesThePlayerAsAUserInfo) {
    ASSERT_EQ(Cash(1.0, FixedCash)["err"], "");
    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    const std::optional<Json> push = NextOf(*client, "S2C_info");
    ASSERT_TRUE(push);
    EXPECT_EQ((*push)["data"], Json::parse(R"({"basic": {"gifts_switch": false}})"));

    const Json refused = Cash(1.0, FixedCash);
    EXPECT_TRUE(Refused(refused, "the gift switch is off")) << refused;
    EXPECT_DOUBLE_EQ(refused["data"]["spec_coin"].get<double>(), 1.0);
    // Taking cash back is no payment: the forfeit still goes.
    EXPECT_EQ(Cash(-1.0, nullptr)["err"], "");

    // The switch is the player's own and lasts: the next info carries it.
    ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"basic"}}}));
    const std::optional<Json> info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["data"]["basic"]["gifts_switch"], false);
    EXPECT_DOUBLE_EQ((*info)["data"]["basic"]["SPEC_COIN"]["PP"].get<double>(), 0.0);
    ASSERT_EQ(server.Command("gifts-switch on " + uid), "ok");
    EXPECT_EQ(Cash(1.0, FixedCash)["err"], "");
    EXPECT_EQ(server.Command("gifts-switch maybe"),
              "error: gifts-switch needs on or off, then an optional UID");
    EXPECT_EQ(server.Command("gifts-switch on nobody"), "error: no player nobody");
}

TEST_F(DevServerCash, EveryPaidRewardCountsTowardTheDayAndStopsAtItsLimit) {
    for (int i = 0; i < 150; ++i) {
        ASSERT_EQ(Cash(0.01, FixedCash)["err"], "") << i;
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Cash(0.05, Draw)["err"], "") << i;
    }
    const Json refused = Cash(0.05, Draw);
    EXPECT_TRUE(Refused(refused, "the day's 200 cash rewards are paid")) << refused;
    EXPECT_EQ(refused["data"]["spec_coin"].get<double>(), 4.0);
    // The fixed cash cell is limited as the draws are; its own bounds hold besides.
    EXPECT_TRUE(Refused(Cash(5.0, FixedCash), "the day's 200 cash rewards are paid"));
    EXPECT_NE(Cash(0.5, Json::array({"LongTermReward", 0, "reward"}))["err"], "");
    // The next server day pays again.
    ASSERT_EQ(server.Command("clock 86400"), "ok");
    EXPECT_EQ(Cash(0.05, Draw)["err"], "");
    EXPECT_EQ(Cash(5.0, FixedCash)["err"], "");
    EXPECT_NE(Cash(5.5, FixedCash)["err"], "");
}

TEST_F(DevServerCash, ADrawMustNameTheTableAndRowInForce) {
    struct Case {
        const char* name;
        Json position;
        double change;
        bool accepted;
    };
    const auto run = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Json reply = Cash(c.change, c.position);
            EXPECT_EQ(reply["err"] == "", c.accepted) << reply["err"];
        }
    };
    // A new player at 0 dollars: MMGpCard2's first row alone.
    run({{"the row in force", Json::array({"MMGpCard2", 0, "rewardRange"}), 0.1, true},
         {"a later row of the table", Json::array({"MMGpCard2", 1, "rewardRange"}), 0.1, false},
         {"the table above 100 dollars", Json::array({"MMGpCard1", 0, "rewardRange"}), 0.02, false},
         {"the timed mode's table", Json::array({"MMPaypal", 0, "rewardRange"}), 0.5, false}});
    // At 50 dollars: rows 1 to 2 of MMGpCard2 (declined offers step down, never to row 0).
    Grant(49.9);
    run({{"the balance's row", Json::array({"MMGpCard2", 2, "rewardRange"}), 0.05, true},
         {"a step down", Json::array({"MMGpCard2", 1, "rewardRange"}), 0.05, true},
         {"not down to row 0", Json::array({"MMGpCard2", 0, "rewardRange"}), 0.05, false},
         {"a row above the balance's", Json::array({"MMGpCard2", 3, "rewardRange"}), 0.05, false}});
    // Above 100 dollars MMGpCard1, at or above gpGetFreeRewardByMax its own row only.
    Grant(60);
    run({{"the first table's row", Json::array({"MMGpCard1", 0, "rewardRange"}), 0.02, true},
         {"the second table", Json::array({"MMGpCard2", 3, "rewardRange"}), 0.02, false}});
    // In the timed cash mode's period: MMPaypal, whatever the balance's table.
    SetPreferences(Json{{"isOpenThisModel", 1}, {"newTime", 100}});
    run({{"the timed mode's table, past its last row", Json::array({"MMPaypal", 2, "rewardRange"}),
          0.1, false},
         {"the first table in the timed mode", Json::array({"MMGpCard1", 0, "rewardRange"}), 0.02,
          false}});
    SetPreferences(Json{{"newTime", 2 * 86400}});
    run({{"after the period", Json::array({"MMGpCard1", 0, "rewardRange"}), 0.02, true}});
}

TEST_F(DevServerCash, TheTimedModesTableIsInForceDuringItsPeriod) {
    SetPreferences(Json{{"isOpenThisModel", 1}, {"newTime", 0}});
    EXPECT_EQ(Cash(0.5, Json::array({"MMPaypal", 0, "rewardRange"}))["err"], "");
    EXPECT_NE(Cash(0.1, Json::array({"MMGpCard2", 0, "rewardRange"}))["err"], "");
}

TEST_F(DevServerCash, CashIsKeptAndAnsweredInExactTenThousandths) {
    // The client sends single precision: 0.1 arrives as 0.10000000149011612.
    const double tenth = static_cast<double>(0.1f);
    EXPECT_EQ(Cash(tenth, FixedCash)["data"]["spec_coin"].get<double>(), 0.1);
    EXPECT_EQ(Cash(tenth, FixedCash)["data"]["spec_coin"].get<double>(), 0.2);
    const Json third = Cash(tenth, FixedCash);
    EXPECT_EQ(third["data"]["spec_coin"].get<double>(), 0.3);
    EXPECT_EQ(third["data"]["change"].get<double>(), 0.1);
    Grant(100.9);
    EXPECT_EQ(Cash(tenth, FixedCash)["data"]["spec_coin"].get<double>(), 101.3);
    // The stored balance is the same exact amount.
    ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"basic"}}}));
    const std::optional<Json> info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["data"]["basic"]["SPEC_COIN"]["PP"].get<double>(), 101.3);
    // The whole balance as the client sends it back, in single precision, is a forfeit.
    EXPECT_EQ(Cash(-static_cast<double>(101.3f), nullptr)["data"]["spec_coin"].get<double>(), 0.0);
}

TEST_F(DevServerCash, NoCashIsPaidOnceTheBalanceReachesMaxReward) {
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(Cash(5.0, FixedCash)["err"], "") << i;
    }
    const Json refused = Cash(0.2, Draw);
    EXPECT_EQ(refused["err"].get<std::string>().rfind("CHANGE REFUSED: the balance 300", 0), 0u)
        << refused;
    EXPECT_NEAR(refused["data"]["spec_coin"].get<double>(), 300.0, 1e-6);
    EXPECT_NE(Cash(0.01, FixedCash)["err"], "");
}

TEST_F(DevServerCash, TheSignInsCoinsAreJustifiedByTheirDayRow) {
    const auto credit = [&](int change, const Json& position, const Json& from) {
        EXPECT_TRUE(Send(*client, "C2S_update_credit",
                         Json{{"change", change}, {"from", from}, {"conf_pos", position}}));
        return NextOf(*client, "S2C_update_credit").value_or(Json());
    };
    SetPreferences(Json{{"curSignDay", 2}});
    EXPECT_NE(credit(300, Json::array({"NewSigns2", 0, "reward"}), "x")["err"], "");
    Json reply = credit(500, Json::array({"NewSigns1", 1, "reward"}), "NewSigns1_1_reward");
    EXPECT_EQ(reply["err"], "");
    EXPECT_EQ(reply["data"]["credit"], 500);
    // The unsafe form names the table alone: the current day's row must hold the amount.
    ASSERT_EQ(server.Command("clock 86400"), "ok");
    SetPreferences(Json{{"curSignDay", 3}});
    EXPECT_NE(credit(300, nullptr, "NewSigns2")["err"], "") << "day 2's row";
    EXPECT_NE(credit(501, nullptr, "NewSigns2")["err"], "");
    reply = credit(500, nullptr, "NewSigns2");
    EXPECT_EQ(reply["err"], "");
    EXPECT_EQ(reply["data"]["credit"], 1000);
}

}  // namespace
}  // namespace DevServerTests
