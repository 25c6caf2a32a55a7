/*
 * Plays a new player against the development server and checks the raffle through its replies:
 * tickets, prices, the draw, the history and the claim of a prize. Each test gets a fresh login in
 * SetUp, acts through the small request helpers, then reads the raffle state again with Extra to
 * see what the server kept. Time and chance are steered by console commands: "clock" moves the
 * server's time forward, while "raffle free", "raffle fill" and "raffle reveal" change the ticket
 * or the pool. Where the server pushes a new balance before its reply, the test sends the request
 * by hand and reads the two messages in that order.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

// The content's raffle: packs of 1000, 4500 and 8000 coins (5 % off per pack bought, at most
// 30 %), a first prize of $10, a second of 5000 coins, a third of 500 and a consolation of 100;
// a pool of 100 tickets; 3 video tickets a day, 30 minutes apart.
class DevServerRaffle : public DevServerFixture {
  protected:
    // Logging in without a uid gives a new player, so tickets, purchases and coins all start at
    // zero.
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        LogIn(*client, std::nullopt);
    }

    // One request and the reply of its kind.
    Json Ask(const std::string& request, const std::string& reply, const Json& data = Json()) {
        // Messages of another kind that arrive first, such as a balance push, are passed over and
        // lost; a test that needs one must not use this helper. A missing reply records a failure
        // and gives a null Json, so the test still runs on.
        EXPECT_TRUE(Send(*client, request, data));
        const std::optional<Json> answer = NextOf(*client, reply);
        EXPECT_TRUE(answer) << reply;
        return answer.value_or(Json());
    }
    Json Extra() {
        return Ask("C2S_common_raffle_extra_info", "S2C_common_raffle_extra_info")["data"];
    }
    // Gives the whole reply, unlike Extra, because callers look at its err. The position counts
    // the packs from 0, so 0 is the pack of 1000 coins.
    Json Buy(int position) {
        return Ask("C2S_common_raffle_pool_buy_ticket", "S2C_common_raffle_pool_buy_ticket",
                   Json{{"price_type", position}});
    }
    // False takes the free ticket, true a video ticket. The result is the reply's err, so an empty
    // string means that the ticket was granted.
    std::string Ticket(bool video) {
        return Ask("C2S_common_raffle_pool_free_ticket", "S2C_common_raffle_pool_free_ticket",
                   Json{{"ad", video}})["err"];
    }
    // Coins the server's tables justify: 900 and 250.
    void Earn1150() {
        // Each report names the table cell that pays it, since the server checks the amount
        // against that cell: 900 + 250 = 1150. An ASSERT in here leaves only this helper, not the
        // test that called it.
        for (const Json& position : {Json::array({"SuperNew1", 1, "coin"}),
                                     Json::array({"RandomChest1", 0, "maxCoins"})}) {
            const int change = position[0] == "SuperNew1" ? 900 : 250;
            const Json reply =
                Ask("C2S_update_credit", "S2C_update_credit", CreditReport(change, position));
            ASSERT_EQ("", reply["err"]);
        }
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
};

TEST_F(DevServerRaffle, TheExtraInfoCarriesEveryFieldOfANewPlayer) {
    // The whole list of keys is compared, so an added field fails the test just as a missing one
    // does.
    const Json info = Extra();
    EXPECT_EQ((std::vector<std::string>{"ticket", "rank", "progress", "is_free", "reveal_time",
                                        "now", "last_reward", "credit", "USDs", "reward_type",
                                        "probability", "last_ad_buy_time", "ad_lefts",
                                        "cur_buy_cnt0", "cur_buy_cnt1", "cur_buy_cnt2"}),
              Keys(info));
    EXPECT_EQ(0, info["ticket"]);
    EXPECT_EQ(1, info["is_free"]);
    EXPECT_EQ(3, info["ad_lefts"]);
    EXPECT_EQ(0, info["reveal_time"]);
    EXPECT_EQ((std::vector<std::string>{"reward1", "reward2", "reward3"}),
              Keys(info["probability"]));
    const Json history =
        Ask("C2S_common_raffle_history", "S2C_common_raffle_history", Json::object());
    // A raffle without a draw answers with an empty array, not with null.
    EXPECT_EQ(Json::array(), history["data"]["history"]);
}

TEST_F(DevServerRaffle, APackIsPaidAtItsDiscountedPriceAndRefusedWhenTheCoinsFallShort) {
    Json reply = Buy(0);
    EXPECT_NE("", reply["err"]) << "no coins yet";
    Earn1150();
    // The first pack has no discount yet: 1150 - 1000 leaves 150.
    reply = Buy(0);
    EXPECT_EQ("", reply["err"]);
    // The coin push came before the reply.
    Json info = Extra();
    EXPECT_EQ(1, info["ticket"]);
    EXPECT_EQ(1, info["cur_buy_cnt0"]);
    // Progress is the sold share of the pool: 1 ticket of 100.
    EXPECT_DOUBLE_EQ(0.01, info["progress"].get<double>());

    // 150 coins left; the next pack costs 950.
    reply = Buy(0);
    EXPECT_NE("", reply["err"]);
    // The packs are 0 to 2, so these are the nearest positions outside on either side.
    for (int position : {3, -1}) {
        EXPECT_NE("", Buy(position)["err"]) << position;
    }
    // A position sent as text is refused, not read as the number 0.
    const Json bad = Ask("C2S_common_raffle_pool_buy_ticket", "S2C_common_raffle_pool_buy_ticket",
                         Json{{"price_type", "0"}});
    EXPECT_NE("", bad["err"]);
    // None of the refused purchases added a ticket.
    EXPECT_EQ(1, Extra()["ticket"]);
    // The balance the server holds is what the one purchase left.
    const Json credit = Ask("C2S_update_credit", "S2C_update_credit",
                            Json{{"change", -151}, {"from", "test"}, {"conf_pos", nullptr}});
    EXPECT_NE("", credit["err"]);
    EXPECT_EQ(150, credit["data"]["credit"]);

    // With 1300 coins the second pack goes for 950, pushed as the new balance.
    Earn1150();
    // Sent by hand because Buy would skip the balance push on its way to the reply. The sum is 150
    // + 1150 - 950 = 350.
    ASSERT_TRUE(Send(*client, "C2S_common_raffle_pool_buy_ticket", Json{{"price_type", 0}}));
    const std::optional<Json> push = NextOf(*client, "S2C_update_credit");
    ASSERT_TRUE(push);
    EXPECT_EQ(350, (*push)["data"]["credit"]);
    EXPECT_EQ("", NextOf(*client, "S2C_common_raffle_pool_buy_ticket").value_or(Json())["err"]);
    EXPECT_EQ(2, Extra()["cur_buy_cnt0"]);
}

TEST_F(DevServerRaffle, TheFreeTicketIsOnceAndVideoTicketsWaitTheirMinutes) {
    // The tickets come back with every server day: start at the beginning of one, so that the
    // half hour below never crosses midnight.
    const int64_t now = Extra()["now"].get<int64_t>();
    // Moves on to the next midnight: at 80000 seconds into the day it adds 6400. Exactly at
    // midnight it adds a full day, which is a midnight again.
    ASSERT_EQ("ok", server.Command("clock " + std::to_string(86400 - now % 86400)));
    EXPECT_EQ("", Ticket(false));
    EXPECT_NE("", Ticket(false)) << "once";
    // Gives the free ticket back within the same day.
    ASSERT_EQ("ok", server.Command("raffle free"));
    EXPECT_EQ("", Ticket(false));

    EXPECT_EQ("", Ticket(true));
    EXPECT_NE("", Ticket(true)) << "too soon";
    // The moves of the clock add up: 1799 seconds is one short of the 30 minutes, and the single
    // second after it completes them.
    ASSERT_EQ("ok", server.Command("clock 1799"));
    EXPECT_NE("", Ticket(true)) << "a second too soon";
    ASSERT_EQ("ok", server.Command("clock 1"));
    EXPECT_EQ("", Ticket(true));
    const Json info = Extra();
    // Two free tickets and two video tickets make 4, and 3 - 2 leaves one video ticket for the
    // day.
    EXPECT_EQ(4, info["ticket"]);
    EXPECT_EQ(1, info["ad_lefts"]);
    EXPECT_EQ(info["now"], info["last_ad_buy_time"]);
}

TEST_F(DevServerRaffle, AFullPoolSchedulesItsDrawAndRefusesPurchasesUntilThen) {
    ASSERT_EQ("", Ticket(false));
    // The house takes the 99 tickets that are left, which fills the pool and sets the draw for two
    // minutes later.
    ASSERT_EQ("ok", server.Command("raffle fill"));
    Json info = Extra();
    EXPECT_DOUBLE_EQ(1.0, info["progress"].get<double>());
    EXPECT_EQ(info["now"].get<int64_t>() + 120, info["reveal_time"].get<int64_t>());
    // One ticket of 100 against the house's 99: the first prize 1 %, the second all the rest.
    EXPECT_NEAR(0.99, info["probability"]["reward1"].get<double>(), 1e-9);
    EXPECT_NEAR(0.01, info["probability"]["reward2"].get<double>(), 1e-9);
    EXPECT_EQ(0.0, info["probability"]["reward3"].get<double>());
    // With 1150 coins the pack of 1000 is affordable, so the refusal comes from the full pool and
    // not from the balance.
    Earn1150();
    EXPECT_NE("", Buy(0)["err"]);

    // Reaches the reveal time; the next request already sees the draw done and an empty pool in
    // place of the full one.
    ASSERT_EQ("ok", server.Command("clock 120"));
    info = Extra();
    EXPECT_EQ(0, info["reveal_time"]) << "a new pool";
    EXPECT_EQ(0, info["ticket"]);
    EXPECT_EQ(1, info["last_reward"]);
    // Only the player and the house hold tickets, so chance decides between first and second and
    // the test accepts both.
    EXPECT_TRUE(info["rank"] == 1 || info["rank"] == 2) << info["rank"];
    const Json history =
        Ask("C2S_common_raffle_history", "S2C_common_raffle_history", Json::object())["data"];
    ASSERT_EQ(1u, history["history"].size());
    EXPECT_EQ(1, history["history"][0]["NO"]);
    // The history shows the first prize of $10, whichever of the two holders won it.
    EXPECT_EQ(10, history["history"][0]["price"]);
}

TEST_F(DevServerRaffle, ASoleHolderWinsTheFirstPrizeAndClaimsItsCashOnce) {
    ASSERT_EQ("", Ticket(false));
    // Draws at once without filling the pool, so the only ticket in it must win.
    ASSERT_EQ("ok", server.Command("raffle reveal"));
    const Json info = Extra();
    EXPECT_EQ(1, info["rank"]);
    EXPECT_EQ(1, info["last_reward"]);
    EXPECT_EQ(3, info["reward_type"]);
    EXPECT_EQ(10, info["USDs"]);
    const Json winner = Ask("C2S_common_raffle_history", "S2C_common_raffle_history",
                            Json::object())["data"]["history"][0];
    EXPECT_EQ((std::vector<std::string>{"NO", "name", "icon", "country", "revealed_time", "ticket",
                                        "price"}),
              Keys(winner));
    EXPECT_EQ(1, winner["ticket"]);

    // The cash push comes before the reply to the claim, so both are read by hand in that order.
    EXPECT_TRUE(Send(*client, "C2S_get_common_raffle_reward", Json::object()));
    const std::optional<Json> cash = NextOf(*client, "S2C_update_spec_coin");
    ASSERT_TRUE(cash);
    EXPECT_DOUBLE_EQ(10.0, (*cash)["data"]["spec_coin"].get<double>());
    const std::optional<Json> claimed = NextOf(*client, "S2C_get_common_raffle_reward");
    ASSERT_TRUE(claimed);
    EXPECT_EQ("", (*claimed)["err"]);
    // The first claim used up the prize, so a second one is refused and last_reward falls back to
    // 0.
    EXPECT_NE("", Ask("C2S_get_common_raffle_reward", "S2C_get_common_raffle_reward",
                      Json::object())["err"]);
    EXPECT_EQ(0, Extra()["last_reward"]);
}

TEST_F(DevServerRaffle, ACashPrizeWaitsWhileTheGiftSwitchIsOffOrTheCashIsFull) {
    ASSERT_EQ("", Ticket(false));
    ASSERT_EQ("ok", server.Command("raffle reveal"));
    ASSERT_EQ(10, Extra()["USDs"]);
    const auto claim = [&] {
        return Ask("C2S_get_common_raffle_reward", "S2C_get_common_raffle_reward", Json::object());
    };
    ASSERT_EQ("ok", server.Command("gifts-switch off"));
    // Reads the push that the switch causes. Left in the queue, it would later be taken for the
    // answer to the C2S_info request below.
    ASSERT_TRUE(NextOf(*client, "S2C_info"));
    EXPECT_NE("", claim()["err"]);
    EXPECT_EQ(1, Extra()["last_reward"]) << "the prize is kept";
    ASSERT_EQ("ok", server.Command("gifts-switch on"));
    ASSERT_TRUE(NextOf(*client, "S2C_info"));
    // At maxReward (300 dollars) no cash is paid either.
    ASSERT_EQ("ok", server.Command("cash 300"));
    ASSERT_TRUE(NextOf(*client, "S2C_update_spec_coin"));
    EXPECT_NE("", claim()["err"]);
    ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"basic"}}}));
    const std::optional<Json> info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    // The balance is still exactly 300, so the refused claim paid no part of the prize.
    EXPECT_EQ(300.0, (*info)["data"]["basic"]["SPEC_COIN"]["PP"].get<double>());
    EXPECT_EQ(1, Extra()["last_reward"]);
}

TEST_F(DevServerRaffle, ADrawKeepsAnUnclaimedPrizeAndEachIsClaimedOnce) {
    ASSERT_EQ("", Ticket(false));
    ASSERT_EQ("ok", server.Command("raffle reveal"));
    ASSERT_EQ(1, Extra()["last_reward"]);
    // Won again before claiming the first prize.
    ASSERT_EQ("ok", server.Command("raffle free"));
    ASSERT_EQ("", Ticket(false));
    ASSERT_EQ("ok", server.Command("raffle reveal"));
    // The balance grows by one prize per round: 10, then 10 + 10 = 20. last_reward is a flag and
    // not a count: it reads 1 with two prizes waiting as well as with one.
    for (double balance : {10.0, 20.0}) {
        const Json info = Extra();
        EXPECT_EQ(1, info["last_reward"]) << balance;
        EXPECT_EQ(1, info["rank"]);
        EXPECT_EQ(10, info["USDs"]);
        EXPECT_TRUE(Send(*client, "C2S_get_common_raffle_reward", Json::object()));
        const std::optional<Json> cash = NextOf(*client, "S2C_update_spec_coin");
        ASSERT_TRUE(cash) << "the prize of $10 is paid";
        EXPECT_DOUBLE_EQ(balance, (*cash)["data"]["spec_coin"].get<double>());
        EXPECT_EQ("", NextOf(*client, "S2C_get_common_raffle_reward").value_or(Json())["err"]);
    }
    EXPECT_EQ(0, Extra()["last_reward"]);
    EXPECT_NE("", Ask("C2S_get_common_raffle_reward", "S2C_get_common_raffle_reward",
                      Json::object())["err"])
        << "two prizes, two claims";
}

TEST_F(DevServerRaffle, AnUnknownRaffleLineIsAnError) {
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(0u, server.Command("raffle draw").rfind("error:", 0));
}

}  // namespace
}  // namespace DevServerTests
