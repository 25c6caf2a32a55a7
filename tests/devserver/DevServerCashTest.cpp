// The server's own limits on cash: the gift switch, the balance at which cash stops and the cash
// rewards of one server day, against the content's tables (maxReward 300, 200 rewards a day).
#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

const Json FixedCash = Json::array({"MMGpCardConst", 2, "staticValue"});  // 0.01 to 5 dollars
const Json Draw = Json::array({"MMPaypal", 0, "rewardRange"});            // 0.2 to 1 dollar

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
    static bool Refused(const Json& reply, const std::string& reason) {
        return reply.value("err", "") == "CHANGE REFUSED: " + reason;
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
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

TEST_F(DevServerCash, EveryPaidRewardCountsTowardTheDayAndDrawsStopAtItsLimit) {
    for (int i = 0; i < 150; ++i) {
        ASSERT_EQ(Cash(0.2, FixedCash)["err"], "") << i;
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Cash(0.2, Draw)["err"], "") << i;
    }
    const Json refused = Cash(0.2, Draw);
    EXPECT_TRUE(Refused(refused, "the day's 200 cash rewards are paid")) << refused;
    EXPECT_NEAR(refused["data"]["spec_coin"].get<double>(), 40.0, 1e-6);
    // A fixed amount is counted, not limited; a cell's own bounds still hold.
    EXPECT_EQ(Cash(5.0, FixedCash)["err"], "");
    EXPECT_NE(Cash(5.5, FixedCash)["err"], "");
    EXPECT_NE(Cash(0.5, Json::array({"LongTermReward", 0, "reward"}))["err"], "");
    // The next server day draws again.
    ASSERT_EQ(server.Command("clock 86400"), "ok");
    EXPECT_EQ(Cash(0.2, Draw)["err"], "");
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
    Json reply = credit(500, Json::array({"NewSigns1", 1, "reward"}), "NewSigns1_1_reward");
    EXPECT_EQ(reply["err"], "");
    EXPECT_EQ(reply["data"]["credit"], 500);
    reply = credit(200, Json::array({"NewSigns2", 0, "reward"}), "NewSigns2_0_reward");
    EXPECT_EQ(reply["data"]["credit"], 700);
    EXPECT_NE(credit(300, Json::array({"NewSigns2", 0, "reward"}), "x")["err"], "");
    // The unsafe form names the table alone: some row of it must hold the amount.
    EXPECT_EQ(credit(300, nullptr, "NewSigns2")["err"], "");
    EXPECT_NE(credit(301, nullptr, "NewSigns2")["err"], "");
}

}  // namespace
}  // namespace DevServerTests
