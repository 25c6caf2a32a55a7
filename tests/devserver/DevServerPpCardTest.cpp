// The server's PayPal and Amazon card cash-outs and its daily counters, on a content copy whose
// cards are cheap and whose daily limits are small.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "support/ServerContentCopy.h"

namespace DevServerTests {
namespace {

// Player() sends this as the conf_pos of its earnings. The 5.0 it earns per message is the top of
// this range, so a larger balance is built from repeated earnings, not from one bigger change.
const Json FixedCash = Json::array({"MMGpCardConst", 2, "staticValue"});  // 0.01 to 5 dollars
// In seconds, the unit of the login reply's now, so now % Day is the time elapsed in the current
// server day.
constexpr int64_t Day = 86400;
constexpr const char* Email = "player@example.com";

// countries and limits are parallel: limits[i] is the daily limit of countries[i], so both must
// have the same length. Card 2's {"US", "ALL"} with {1, 0} allows one cash-out a day under US and
// none under ALL.
Json Card(int id, int type, int reward, Json countries, Json limits, int activeDays = 1) {
    Json versions = Json::array();
    // One version per country keeps redeemVers as long as redeemCountries: two countries give
    // ["1.0.0", "1.0.0"].
    for (std::size_t i = 0; i < countries.size(); ++i) {
        versions.push_back("1.0.0");
    }
    return Json{{"id", id},
                {"type", type},
                {"reward", reward},
                {"redeemCountries", countries},
                {"redeemVers", versions},
                {"dailyRedeemLimit", limits},
                {"externalRate", 1},
                {"activeDays", activeDays},
                {"level", 1},
                {"propUseCount", 1},
                {"proccessingCount", 1},
                {"pendingCount", 1}};
}

// Card 1: PayPal, $1, two a day anywhere. Card 2: Amazon, $2, one a day in the US, none
// elsewhere. Card 3: PayPal, $1, three login days. Card 4: PayPal, $50.
Json Cards() {
    using L = Json;
    // The refusal tests lean on these numbers. Type 0 goes with redeem_type PP and type 1 with
    // AWS. Card 3's three login days exceed the one day a new account has, and card 4's 50 dollars
    // exceed the 10 that Player(2) earns. Changing a reward or a limit also changes the balances,
    // counts and error texts expected below.
    return Json::array({Card(1, 0, 1, L::array({"ALL"}), L::array({2})),
                        Card(2, 1, 2, L::array({"US", "ALL"}), L::array({1, 0})),
                        Card(3, 0, 1, L::array({"ALL"}), L::array({5}), 3),
                        Card(4, 0, 50, L::array({"ALL"}), L::array({5}))});
}

// Runs a server on edited content and plays both sides of a cash-out. A test first writes its
// tables into content and starts the server, then makes funded players with Player(), sends a
// request from Redeem() or Order() through CashOut(), and checks the result with Balance(),
// History() and Count(). The content must be complete before the start, because that is when its
// arguments are handed to the server.
class DevServerPpCard : public DevServerFixture {
  protected:
    // The country is a property given to new players, so it is set before any player registers.
    // "ID" appears in no card's list and falls to the ALL entry, while "us" finds card 2's US
    // entry.
    void Start(const std::string& ipCountry) {
        content.SetTable("PpCard", Cards());
        content.SetNewPlayer("ip_country", ipCountry);
        StartWithContent();
    }
    // Kept apart from Start() so that a test can put its own PpCard table in place first; Start()
    // would write Cards() over it.
    void StartWithContent() {
        BrixelTest::DevServerProcess::Options options;
        options.extraArgs = content.Args();
        StartServer(options);
    }
    // A new player logged in with `fives` times 5 dollars earned.
    std::unique_ptr<BrixelTest::DevServerClient> Player(int fives) {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. A failed
        // connection therefore comes back as a null pointer, and callers must ASSERT the result
        // before using it.
        auto client = ConnectRegistered();
        EXPECT_TRUE(client);
        if (!client) {
            return client;
        }
        const Json login = LogIn(*client, std::nullopt);
        // Overwritten by each login, together with lastUid. A test that needs an earlier player's
        // uid has to copy it before calling Player() again.
        now = login["now"].get<int64_t>();
        lastUid = login["uid"].get<std::string>();
        // Each earning's reply is read before the next is sent. CashOut() later waits for the same
        // message type, and a leftover reply could be mistaken for its balance push. Two rounds
        // leave 10 dollars, none leaves an empty balance.
        for (int i = 0; i < fives; ++i) {
            EXPECT_TRUE(Send(*client, "C2S_update_spec_coin",
                             Json{{"type", "PP"},
                                  {"change", 5.0},
                                  {"from", "test"},
                                  {"detail", nullptr},
                                  {"conf_pos", FixedCash}}));
            EXPECT_EQ(NextOf(*client, "S2C_update_spec_coin").value_or(Json())["err"], "");
        }
        return client;
    }
    // The e-wallet road's order of the same row, from its phone screen.
    static Json Order(int item, double amount) {
        // A mobile that is not null is the sole difference from Redeem(), and it makes the server
        // treat the request as an e-wallet order for the same item_id and amount.
        Json order = Redeem(item, amount);
        order["mobile"] = "08991234";
        return order;
    }
    static Json Redeem(int item, double amount, const std::string& redeemType = "PP") {
        // type is the balance that pays and redeem_type the kind of card, so an Amazon request has
        // type PP and redeem_type AWS. The country is US even for players whose login country is
        // ID, yet their cash-outs count under ALL: the server goes by the login. limit_cnt stays 0
        // even when the limit is already used up, so the refusals rest on the server's own count.
        return Json{{"amount", amount},          {"redeem_email", Email},
                    {"mobile", nullptr},         {"type", "PP"},
                    {"redeem_type", redeemType}, {"country", "US"},
                    {"item_id", item},           {"limit_cnt", 0}};
    }
    // The reply's err, and the pushed balance when it succeeded.
    struct Answer {
        std::string err;
        // Stays -1 after a refusal, a value no paid balance in these tests can have.
        double balance = -1;
    };
    // Sends one request and waits for its reply. A missing reply leaves err null, and converting
    // null to a string throws, so silence can't pass for an accepted cash-out.
    static Answer CashOut(BrixelTest::DevServerClient& client, const Json& request) {
        EXPECT_TRUE(Send(client, "C2S_redeem_spec_coin", request));
        const std::optional<Json> reply = NextOf(client, "S2C_redeem_spec_coin");
        EXPECT_TRUE(reply);
        Answer answer{reply.value_or(Json())["err"].get<std::string>()};
        // The balance push is awaited only after acceptance. An accepted repeat must push as well,
        // or the expectation on push fails.
        if (answer.err.empty()) {
            const std::optional<Json> push = NextOf(client, "S2C_update_spec_coin");
            EXPECT_TRUE(push);
            answer.balance = push.value_or(Json())["data"]["spec_coin"].get<double>();
        }
        return answer;
    }
    // Asks the server anew instead of reusing the pushed value, so a test can compare the two. It
    // gives -1 when there is no reply or no PP entry, which differs from a real balance of 0.
    static double Balance(BrixelTest::DevServerClient& client) {
        EXPECT_TRUE(Send(client, "C2S_info", Json{{"fields", {"basic"}}}));
        const Json info = NextOf(client, "S2C_info").value_or(Json());
        return info.is_object() ? info["data"]["basic"]["SPEC_COIN"].value("PP", -1.0) : -1.0;
    }
    // Card cash-outs and e-wallet orders are both listed under PP, so the size of this list shows
    // how many payments a player got, whichever road was used.
    static Json History(BrixelTest::DevServerClient& client) {
        EXPECT_TRUE(Send(client, "C2S_redeem_history", Json{{"type", "PP"}}));
        const Json reply = NextOf(client, "S2C_redeem_history").value_or(Json());
        return reply.is_object() ? reply["data"]["records"] : Json();
    }
    // The S2C_get_counter answering a counter request: {err, data}.
    static Json Counter(BrixelTest::DevServerClient& client, const std::string& type,
                        const Json& data) {
        // Reading and adding are both answered by S2C_get_counter, so the request type is the
        // caller's choice while the awaited reply is the same.
        EXPECT_TRUE(Send(client, type, data));
        return NextOf(client, "S2C_get_counter").value_or(Json());
    }
    // Checks that the reply names the counter asked for. A missing cnt becomes -1, so it can't be
    // taken for a counter standing at 0.
    static int64_t Count(BrixelTest::DevServerClient& client, const std::string& name) {
        const Json reply = Counter(client, "C2S_get_counter", {{"name", name}, {"type", "daily"}});
        EXPECT_EQ(reply.value("err", "?"), "") << reply;
        EXPECT_EQ(reply["data"].value("name", ""), name);
        return reply["data"].value("cnt", int64_t{-1});
    }
    void NextServerDay() {
        // Moves the clock to one second past the next day boundary, measured from the latest
        // login. With now % Day at 86000 the step is 86400 - 86000 + 1 = 401 seconds. The time
        // that really passed since that login only lands it slightly later in the new day.
        ASSERT_EQ("ok", server.Command("clock " + std::to_string(Day - now % Day + 1)));
    }
    static std::string Refused(const std::string& reason) { return "CASH-OUT REFUSED: " + reason; }

    BrixelTest::ServerContentCopy content;
    int64_t now = 0;
    // The uid of the player Player() logged in last.
    std::string lastUid;
};

// Two earnings make 10 dollars and the card costs 1, hence the 9.0 that must hold through the
// follow-up add and the repeat.
TEST_F(DevServerPpCard, ACardIsPaidOnceFromTheBalanceAndCountedForTheDay) {
    Start("ID");
    auto client = Player(2);
    ASSERT_TRUE(client);
    const Answer paid = CashOut(*client, Redeem(1, 1.0));
    EXPECT_EQ(paid.err, "");
    EXPECT_DOUBLE_EQ(paid.balance, 9.0);
    EXPECT_DOUBLE_EQ(Balance(*client), 9.0);
    // The counter name is built from the card id and the country entry used; ID is not listed, so
    // the entry is ALL.
    EXPECT_EQ(Count(*client, "redeem_limit_1_ALL"), 1) << "the cash-out counts itself";

    // Unlike a player's own counter such as spins, a redeem_limit counter is not raised by a
    // client's add: the reply carries the count as it stands.
    const Json added = Counter(*client, "C2S_add_counter",
                               {{"name", "redeem_limit_1_ALL"}, {"type", "daily"}, {"cnt", 1}});
    EXPECT_EQ(added["err"], "");
    EXPECT_EQ(added["data"]["cnt"], 1) << "the client's follow-up add counts nothing more";

    // A repeat (its reply lost) is answered as accepted and pays nothing more.
    const Answer repeat = CashOut(*client, Redeem(1, 1.0));
    // The limit of 2 and the 9 dollars left would both allow a second payment, so the unchanged
    // balance shows that the server recognised the row as already paid to this player.
    EXPECT_EQ(repeat.err, "");
    EXPECT_DOUBLE_EQ(repeat.balance, 9.0);
    EXPECT_DOUBLE_EQ(Balance(*client), 9.0);
    EXPECT_EQ(Count(*client, "redeem_limit_1_ALL"), 1) << "the repeat counts nothing";

    const Json records = History(*client);
    ASSERT_EQ(records.size(), 1u) << records;
    EXPECT_DOUBLE_EQ(records[0]["amount"].get<double>(), 1.0);
    EXPECT_EQ(records[0]["redeem_type"], "PP");
    EXPECT_FALSE(records[0].contains("redeem_email")) << "the address stays on the server";
}

// The cases share one player with 10 dollars. None may change any state, so their order doesn't
// matter and one check of balance, history and counters at the end covers them together.
TEST_F(DevServerPpCard, RefusedCardCashOutsChangeNothing) {
    Start("ID");
    auto client = Player(2);
    ASSERT_TRUE(client);
    // Each variant alters one field of a request that would be accepted otherwise, so the expected
    // error can come from that field alone.
    Json badEmail = Redeem(1, 1.0);
    badEmail["redeem_email"] = "player@";
    Json noEmail = Redeem(1, 1.0);
    noEmail.erase("redeem_email");
    Json otherWallet = Redeem(1, 1.0);
    otherWallet["type"] = "GP";
    Json textAmount = Redeem(1, 1.0);
    // The text reads the same as the reward, so this tests the JSON type, not the value.
    textAmount["amount"] = "1";
    struct Case {
        const char* what;
        Json request;
        std::string err;
    };
    // Card 4 costs 50 against 10 earned. Card 2 is covered by the balance, so with its own redeem
    // type the ALL limit of 0 is what stops it.
    const Case cases[] = {
        {"unknown card", Redeem(9, 1.0), Refused("no card 9")},
        {"amount not the reward", Redeem(1, 0.5), Refused("the amount is not the card's reward 1")},
        {"PayPal card as Amazon", Redeem(1, 1.0, "AWS"), Refused("the card is redeemed as PP")},
        {"Amazon card as PayPal", Redeem(2, 2.0, "PP"), Refused("the card is redeemed as AWS")},
        {"unknown redeem type", Redeem(1, 1.0, "GP"),
         Refused("the redeem_type is neither PP nor AWS")},
        {"other wallet", otherWallet, Refused("a card is paid from the PP balance")},
        {"amount as text", textAmount, Refused("the amount is not a number")},
        {"bad e-mail", badEmail, Refused("the e-mail address is not valid")},
        {"no e-mail", noEmail, Refused("the e-mail address is not valid")},
        {"too few login days", Redeem(3, 1.0), Refused("the account has 1 login days of 3")},
        {"balance short", Redeem(4, 50.0), Refused("the balance does not cover it")},
        {"limit 0 for the entry", Redeem(2, 2.0, "AWS"),
         Refused("today's limit of the card is reached")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CashOut(*client, c.request).err, c.err) << c.what;
    }
    EXPECT_DOUBLE_EQ(Balance(*client), 10.0);
    EXPECT_TRUE(History(*client).empty());
    EXPECT_EQ(Count(*client, "redeem_limit_1_ALL"), 0);
    EXPECT_EQ(Count(*client, "redeem_limit_2_ALL"), 0);
}

TEST_F(DevServerPpCard, ACardRowIsPaidOnceWhicheverRoadAsksFirst) {
    Start("ID");
    struct Case {
        const char* what;
        Json first;
        Json second;
        std::string err;
    };
    // Both cases pay card 1 once, each to a new player, and together they use up its limit of 2
    // for the day. Another paying case here would be refused by the limit, and the count of 2
    // expected below would no longer hold.
    const Case cases[] = {
        {"an order, then the card", Order(1, 1.0), Redeem(1, 1.0),
         Refused("the card was paid by an e-wallet order")},
        {"the card, then an order", Redeem(1, 1.0), Order(1, 1.0),
         Refused("the card was paid as a card cash-out")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = Player(2);
        ASSERT_TRUE(client);
        EXPECT_EQ(CashOut(*client, c.first).err, "");
        EXPECT_EQ(CashOut(*client, c.second).err, c.err);
        EXPECT_DOUBLE_EQ(Balance(*client), 9.0) << "paid once";
        EXPECT_EQ(History(*client).size(), 1u);
    }
    auto third = Player(1);
    ASSERT_TRUE(third);
    EXPECT_EQ(Count(*third, "redeem_limit_1_ALL"), 2) << "both roads count toward the limit";
    // This player was never paid for the card and has the money, so the limit alone refuses the
    // order.
    EXPECT_EQ(CashOut(*third, Order(1, 1.0)).err, Refused("today's limit of the card is reached"));
    EXPECT_DOUBLE_EQ(Balance(*third), 5.0);
}

TEST_F(DevServerPpCard, BothRoadsKeepTheRulesOfTheRow) {
    Start("ID");
    auto client = Player(2);
    ASSERT_TRUE(client);
    auto closed = Player(2);
    ASSERT_TRUE(closed);
    // Copied while closed is still the latest login, since the switch command needs this player's
    // uid and not the other one's.
    const std::string closedUid = lastUid;
    struct Case {
        const char* what;
        BrixelTest::DevServerClient* player;
        Json request;
        std::string err;
    };
    // The e-wallet road must obey the login days and the daily limit just as the card road does.
    // The pointers are borrowed from client and closed, which outlive the table.
    const Case cases[] = {
        {"an order, too few login days", client.get(), Order(3, 1.0),
         Refused("the account has 1 login days of 3")},
        {"an order, limit 0 for the entry", client.get(), Order(2, 2.0),
         Refused("today's limit of the card is reached")},
        {"an order, gift switch off", closed.get(), Order(1, 1.0),
         Refused("the gift switch is off")},
        {"the card, gift switch off", closed.get(), Redeem(1, 1.0),
         Refused("the gift switch is off")},
    };
    // Must come before the loop: with the switch on, the two requests for card 1 would be paid
    // from closed's 10 dollars.
    ASSERT_EQ(server.Command("gifts-switch off " + closedUid), "ok");
    // Reads the S2C_info that the command pushes, so that Balance() doesn't later take it for the
    // answer to its own request.
    ASSERT_TRUE(NextOf(*closed, "S2C_info"));
    for (const Case& c : cases) {
        EXPECT_EQ(CashOut(*c.player, c.request).err, c.err) << c.what;
    }
    EXPECT_DOUBLE_EQ(Balance(*client), 10.0);
    EXPECT_DOUBLE_EQ(Balance(*closed), 10.0);
    EXPECT_TRUE(History(*client).empty());
    EXPECT_TRUE(History(*closed).empty());
}

TEST_F(DevServerPpCard, TheDailyLimitHoldsAcrossPlayersUntilTheNextServerDay) {
    Start("ID");
    std::vector<std::unique_ptr<BrixelTest::DevServerClient>> players;
    // All four log in before the clock moves, so NextServerDay() starts from the last of these
    // logins.
    for (int i = 0; i < 4; ++i) {
        players.push_back(Player(1));
        ASSERT_TRUE(players.back());
    }
    EXPECT_EQ(CashOut(*players[0], Redeem(1, 1.0)).err, "");
    EXPECT_EQ(CashOut(*players[1], Redeem(1, 1.0)).err, "");
    EXPECT_EQ(CashOut(*players[2], Redeem(1, 1.0)).err,
              Refused("today's limit of the card is reached"));
    EXPECT_DOUBLE_EQ(Balance(*players[2]), 5.0);
    // Asked by a player who has cashed out nothing, so the 2 can only come from the others.
    EXPECT_EQ(Count(*players[3], "redeem_limit_1_ALL"), 2) << "the count is server-wide";

    NextServerDay();
    EXPECT_EQ(Count(*players[3], "redeem_limit_1_ALL"), 0);
    EXPECT_EQ(CashOut(*players[3], Redeem(1, 1.0)).err, "");
    // Yesterday's refusal was not recorded as a payment, so this player can still cash in the same
    // card. It is the second payment of the new day and just fits the limit.
    EXPECT_EQ(CashOut(*players[2], Redeem(1, 1.0)).err, "");
}

TEST_F(DevServerPpCard, TheLoginsIpCountryPicksItsOwnEntry) {
    // In lower case on purpose: it must still find the US entry, and the counter name must carry
    // US.
    Start("us");
    auto first = Player(1);
    auto second = Player(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(CashOut(*first, Redeem(2, 2.0, "AWS")).err, "") << "US allows one a day";
    EXPECT_EQ(Count(*first, "redeem_limit_2_US"), 1);
    EXPECT_EQ(Count(*first, "redeem_limit_2_ALL"), 0);
    // Five dollars cover the two asked for, so the refusal comes from the US limit of 1, used up
    // by the first player.
    EXPECT_EQ(CashOut(*second, Redeem(2, 2.0, "AWS")).err,
              Refused("today's limit of the card is reached"));
    EXPECT_EQ(CashOut(*second, Redeem(1, 1.0)).err, "") << "a card listing only ALL";
    EXPECT_EQ(Count(*second, "redeem_limit_1_ALL"), 1);
}

TEST_F(DevServerPpCard, AnEmptyIpCountryIsKeyedAll) {
    Json cards = Cards();
    // The two entries differ in case alone and have opposite limits: All allows one, ALL allows
    // none. An accepted cash-out therefore proves that the exact All entry was chosen first.
    cards.push_back(Card(5, 0, 1, Json::array({"All", "ALL"}), Json::array({1, 0})));
    content.SetTable("PpCard", cards);
    content.SetNewPlayer("ip_country", "");
    StartWithContent();
    auto client = Player(1);
    ASSERT_TRUE(client);
    EXPECT_EQ(CashOut(*client, Redeem(5, 1.0)).err, "") << "the row's own All entry";
    EXPECT_EQ(Count(*client, "redeem_limit_5_ALL"), 1) << "its counter name is upper case";
    EXPECT_EQ(CashOut(*client, Redeem(1, 1.0)).err, "") << "no All entry: the ALL one";
}

TEST_F(DevServerPpCard, PlayerCountersCountPerPlayerAndServerDay) {
    Start("ID");
    auto first = Player(0);
    auto second = Player(0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Count(*first, "spins"), 0);
    // An add answers with the total after it: 0 + 2 gives 2, and the next add, without a cnt,
    // gives 3.
    EXPECT_EQ(Counter(*first, "C2S_add_counter",
                      {{"name", "spins"}, {"type", "daily"}, {"cnt", 2}})["data"]["cnt"],
              2);
    EXPECT_EQ(
        Counter(*first, "C2S_add_counter", {{"name", "spins"}, {"type", "daily"}})["data"]["cnt"],
        3)
        << "cnt is 1 unless set";
    EXPECT_EQ(Count(*second, "spins"), 0) << "another player's counter";
    NextServerDay();
    EXPECT_EQ(Count(*first, "spins"), 0) << "a new server day";

    struct Case {
        const char* type;
        Json data;
        std::string err;
    };
    // Covers a missing name, a name with a colon, a period other than daily, and a cnt of 0 or
    // with a fraction. They run after the day change, so spins starts from 0 and any amount
    // wrongly added would show in the last check.
    const Case cases[] = {
        {"C2S_get_counter", {{"type", "daily"}}, "COUNTER REFUSED: the name is not a counter name"},
        {"C2S_get_counter",
         {{"name", "a:b"}, {"type", "daily"}},
         "COUNTER REFUSED: the name is not a counter name"},
        {"C2S_get_counter",
         {{"name", "spins"}, {"type", "weekly"}},
         "COUNTER REFUSED: only daily counters are kept"},
        {"C2S_add_counter",
         {{"name", "spins"}, {"type", "daily"}, {"cnt", 0}},
         "COUNTER REFUSED: the cnt is not a positive whole number"},
        {"C2S_add_counter",
         {{"name", "spins"}, {"type", "daily"}, {"cnt", 1.5}},
         "COUNTER REFUSED: the cnt is not a positive whole number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Counter(*first, c.type, c.data).value("err", ""), c.err) << c.data;
    }
    EXPECT_EQ(Count(*first, "spins"), 0) << "the refusals counted nothing";
}

}  // namespace
}  // namespace DevServerTests
