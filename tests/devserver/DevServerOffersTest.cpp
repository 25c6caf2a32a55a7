/*
 * Checks promotion tasks and chest coins, the offers that add to a player's credit balance. Each
 * test gets a server and a newly created, logged-in player from SetUp, and the helpers send one
 * request and wait for the reply of the named type. Task states arrive as S2C_info pushes beside
 * the replies, so a test reads them after the reply that goes with them.
 */
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

// The content's promotion tasks: "puzzle_garden" (a store page, 3000 coins) and "daily_quiz" (a
// web page, 1500 coins); the chests refill every 600 s (free) and 3600 s (video, at most 10), so
// "specialChestRange" pays at most 1 + 144 + 10 + 24 = 179 times a server day.
class DevServerOffers : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        LogIn(*client, std::nullopt);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Without an
    // answer the result is a null Json, so the caller's comparisons fail and the test goes on.
    Json Ask(const std::string& request, const std::string& reply, const Json& data) {
        EXPECT_TRUE(Send(*client, request, data));
        const std::optional<Json> answer = NextOf(*client, reply);
        EXPECT_TRUE(answer) << reply;
        return answer.value_or(Json());
    }
    Json Task(const std::string& name, int action) {
        return Ask("C2S_app_promo_task", "S2C_app_promo_task",
                   Json{{"name", name}, {"action", action}});
    }
    // The task states of the next S2C_info push.
    Json PushedStates() {
        const std::optional<Json> info = NextOf(*client, "S2C_info");
        EXPECT_TRUE(info);
        return info.value_or(Json())["data"]["basic"]["app_promo_tasks"];
    }
    Json ChestCoins(int coins) {
        return Ask("C2S_update_credit", "S2C_update_credit",
                   Json{{"change", coins},
                        {"from", "OtherRewardConst_3_staticValue"},
                        {"conf_pos", Json::array({"OtherRewardConst", 3, "staticValue"})}});
    }
    // The server's clock, not the test's: the two differ once a clock command has been sent.
    int64_t Now() {
        return Ask("C2S_heartbeat", "S2C_heartbeat", Json::object())["data"]["time"].get<int64_t>();
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
};

TEST_F(DevServerOffers, APromotionTaskGoesFromStartToFinishAndPaysItsRewardOnce) {
    // Finishing needs a start first; action 1 starts a task and action 2 finishes it.
    EXPECT_NE("", Task("puzzle_garden", 2)["err"]) << "not started yet";

    Json reply = Task("puzzle_garden", 1);
    EXPECT_EQ("", reply["err"]);
    EXPECT_EQ(1, reply["data"]["state"]);
    EXPECT_EQ("puzzle_garden", reply["data"]["name"]);
    EXPECT_EQ(Json::parse(R"([{"name":"puzzle_garden","state":1}])"), PushedStates());

    // Sent by hand and not through Task, because the credit message is to be read before the
    // task's reply, and Task would wait for the reply at once.
    ASSERT_TRUE(
        Send(*client, "C2S_app_promo_task", Json{{"name", "puzzle_garden"}, {"action", 2}}));
    const std::optional<Json> credit = NextOf(*client, "S2C_update_credit");
    ASSERT_TRUE(credit);
    EXPECT_EQ(3000, (*credit)["data"]["credit"]);
    reply = NextOf(*client, "S2C_app_promo_task").value_or(Json());
    EXPECT_EQ("", reply["err"]);
    EXPECT_EQ(2, reply["data"]["state"]);
    EXPECT_EQ(Json::parse(R"([{"name":"puzzle_garden","state":2}])"), PushedStates());

    EXPECT_NE("", Task("puzzle_garden", 2)["err"]) << "paid once";
    EXPECT_NE("", Task("puzzle_garden", 1)["err"]) << "a finished task does not start again";
    // 3000 from the task plus 100 from the chest make 3100. A second reward would show here as
    // 6100.
    const Json balance = ChestCoins(100);
    EXPECT_EQ(3100, balance["data"]["credit"]) << "no second reward reached the balance";
}

// Each request lacks something or has one value the server does not know, and the reply is the
// usual type with a filled err.
TEST_F(DevServerOffers, UnknownOrMalformedTaskRequestsAreRefused) {
    struct Case {
        Json data;
        const char* why;
    };
    for (const Case& c : {Case{Json{{"name", "no_such_task"}, {"action", 1}}, "unknown name"},
                          Case{Json{{"action", 1}}, "no name"},
                          Case{Json{{"name", ""}, {"action", 1}}, "empty name"},
                          Case{Json{{"name", "daily_quiz"}, {"action", 3}}, "unknown action"},
                          Case{Json{{"name", "daily_quiz"}}, "no action"}}) {
        EXPECT_NE("", Ask("C2S_app_promo_task", "S2C_app_promo_task", c.data)["err"]) << c.why;
    }
    // None of them stored a state: the known task still starts from nothing.
    EXPECT_EQ("", Task("daily_quiz", 1)["err"]);
    EXPECT_EQ(Json::parse(R"([{"name":"daily_quiz","state":1}])"), PushedStates());
}

TEST_F(DevServerOffers, ChestCoinsArePaidAtMostTheDaysRefillsAndAgainTheNextDay) {
    // Counted per server day: start at the beginning of one.
    const int64_t now = Now();
    // Moves to the next midnight: at 80000 seconds into the day the clock goes on by 6400. Without
    // it, a day change during the loop would renew the allowance.
    ASSERT_EQ("ok", server.Command("clock " + std::to_string(86400 - now % 86400)));
    // This refusal does not use up a payment, as the 179 that follow are all granted.
    EXPECT_NE("", ChestCoins(20000)["err"]) << "outside the row's range";
    for (int i = 0; i < 179; ++i) {
        ASSERT_EQ("", ChestCoins(100)["err"]) << i;
    }
    const Json refused = ChestCoins(100);
    EXPECT_NE("", refused["err"]);
    // The refusal still reports the balance: 179 payments of 100 make 17900, so the refused one
    // added nothing.
    EXPECT_EQ(17900, refused["data"]["credit"]);
    ASSERT_EQ("ok", server.Command("clock 86400"));
    EXPECT_EQ("", ChestCoins(100)["err"]) << "a new day";
}

}  // namespace
}  // namespace DevServerTests
