// The server's e-wallet cash-outs against the content's tables (ActiveTime 2 days; PpCard rows 1
// and 2 at 10 and 50 dollars): the timed payout, the orders, the forfeit and the history.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

const Json FixedCash = Json::array({"MMGpCardConst", 2, "staticValue"});  // 0.01 to 5 dollars
constexpr int64_t Day = 86400;

class DevServerCashOut : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = ConnectRegistered();
        ASSERT_TRUE(client);
        const Json login = LogIn(*client, std::nullopt);
        uid = login["uid"];
        now = login["now"].get<int64_t>();
    }

    // Cash earned in fixed amounts of 5 dollars.
    void Earn(int fives) {
        for (int i = 0; i < fives; ++i) {
            ASSERT_TRUE(Send(*client, "C2S_update_spec_coin",
                             Json{{"type", "PP"},
                                  {"change", 5.0},
                                  {"from", "test"},
                                  {"detail", nullptr},
                                  {"conf_pos", FixedCash}}));
            ASSERT_EQ(NextOf(*client, "S2C_update_spec_coin").value_or(Json())["err"], "");
        }
    }
    void Enrol() {
        ASSERT_TRUE(
            Send(*client, "C2S_preferences", Json{{"data_ver", 1}, {"isOpenThisModel", 1}}));
        ASSERT_EQ(NextOf(*client, "S2C_preferences").value_or(Json())["err"], "");
    }
    // Logs the player in again on each of the next `days` server days, on a new connection.
    void LogInOnNextDays(int days) {
        for (int i = 0; i < days; ++i) {
            ASSERT_EQ("ok", server.Command("clock " + std::to_string(Day - now % Day + 1)));
            client = ConnectRegistered();
            ASSERT_TRUE(client);
            now = LogIn(*client, uid)["now"].get<int64_t>();
        }
    }
    // To the start of a server day at least `days` after the start.
    void PassDays(int64_t days) {
        ASSERT_EQ("ok", server.Command("clock " + std::to_string(days * Day + Day - now % Day)));
    }
    // The reply's err, and the pushed balance when it succeeded.
    struct Answer {
        std::string err;
        double balance = -1;
    };
    Answer CashOut(double amount, int64_t item, const Json& mobile) {
        EXPECT_TRUE(Send(*client, "C2S_redeem_spec_coin",
                         Json{{"amount", amount},
                              {"redeem_email", "cashout@brixel.invalid"},
                              {"mobile", mobile},
                              {"type", "PP"},
                              {"redeem_type", "PP"},
                              {"country", "US"},
                              {"item_id", item},
                              {"limit_cnt", 0}}));
        const std::optional<Json> reply = NextOf(*client, "S2C_redeem_spec_coin");
        EXPECT_TRUE(reply);
        Answer answer{reply.value_or(Json())["err"].get<std::string>()};
        if (answer.err.empty()) {
            const std::optional<Json> push = NextOf(*client, "S2C_update_spec_coin");
            EXPECT_TRUE(push);
            answer.balance = push.value_or(Json())["data"]["spec_coin"].get<double>();
        }
        return answer;
    }
    double Balance() {
        EXPECT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"basic"}}}));
        const Json info = NextOf(*client, "S2C_info").value_or(Json());
        const Json wallet =
            info.is_object() ? info["data"]["basic"].value("SPEC_COIN", Json()) : Json();
        EXPECT_TRUE(wallet.is_object()) << info;
        return wallet.is_object() ? wallet.value("PP", -1.0) : -1.0;
    }
    Json History(const std::string& type = "PP") {
        EXPECT_TRUE(Send(*client, "C2S_redeem_history", Json{{"type", type}}));
        const Json reply = NextOf(*client, "S2C_redeem_history").value_or(Json());
        EXPECT_TRUE(reply.is_object()) << "no history";
        const Json data = reply.is_object() ? reply["data"] : Json();
        EXPECT_EQ(data.value("type", ""), type);
        return data.is_object() ? data["records"] : Json();
    }
    static std::string Refused(const std::string& reason) { return "CASH-OUT REFUSED: " + reason; }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
    int64_t now = 0;
};

TEST_F(DevServerCashOut, TheTimedPayoutTakesTheWholeBalanceOnceAfterThePeriod) {
    Earn(3);
    EXPECT_EQ(CashOut(1.0, 0, "0812").err, Refused("the account is younger than 2 days"));
    PassDays(2);
    EXPECT_EQ(CashOut(1.0, 0, nullptr).err, Refused("no number is bound"));
    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    ASSERT_TRUE(NextOf(*client, "S2C_info"));
    EXPECT_EQ(CashOut(1.0, 0, "0812").err, Refused("the gift switch is off"));
    ASSERT_EQ(server.Command("gifts-switch on"), "ok");
    ASSERT_TRUE(NextOf(*client, "S2C_info"));
    EXPECT_DOUBLE_EQ(Balance(), 15.0) << "refusals take nothing";

    // Whatever amount the client names, the server pays its own balance.
    const Answer paid = CashOut(1.0, 0, "0812");
    EXPECT_EQ(paid.err, "");
    EXPECT_DOUBLE_EQ(paid.balance, 0.0);
    Earn(1);
    const Answer repeat = CashOut(5.0, 0, "0812");
    EXPECT_EQ(repeat.err, "") << "the start's resend is answered as accepted";
    EXPECT_DOUBLE_EQ(repeat.balance, 5.0) << "and pays nothing more";

    const Json records = History();
    ASSERT_EQ(records.size(), 1u) << records;
    EXPECT_DOUBLE_EQ(records[0]["amount"].get<double>(), 15.0);
    EXPECT_EQ(records[0]["status"], 0);
    EXPECT_EQ(records[0]["redeem_type"], "PP");
    EXPECT_FALSE(records[0].contains("mobile")) << "the number stays on the server";
    EXPECT_TRUE(History("GP").empty());
}

TEST_F(DevServerCashOut, AnOrderPaysItsCardsRewardOncePerRow) {
    Earn(3);
    LogInOnNextDays(2);  // row 1 asks for 3 login days
    struct Case {
        double amount;
        int64_t item;
        Json mobile;
        std::string err;
        double balance;
    };
    const Case cases[] = {
        {10.0, 99, "0812", Refused("no card 99"), -1},
        {9.0, 1, "0812", Refused("the amount is not the card's reward 10.000000"), -1},
        // A null number with a card is the PayPal card road's cash-out, so the order's own
        // missing number is an empty one.
        {10.0, 1, "", Refused("an order needs its number"), -1},
        {50.0, 2, "0812", Refused("the balance does not cover it"), -1},
        {10.0, 1, "0812", "", 5.0},
        {10.0, 1, "0812", "", 5.0},  // a repeat pays nothing more
        {100.0, 3, "0812", Refused("the balance does not cover it"), -1},
    };
    for (const Case& c : cases) {
        const Answer answer = CashOut(c.amount, c.item, c.mobile);
        EXPECT_EQ(answer.err, c.err) << c.item << " " << c.amount;
        EXPECT_DOUBLE_EQ(answer.balance, c.balance) << c.item << " " << c.amount;
    }
    EXPECT_DOUBLE_EQ(Balance(), 5.0);
    const Json records = History();
    ASSERT_EQ(records.size(), 1u) << records;
    EXPECT_DOUBLE_EQ(records[0]["amount"].get<double>(), 10.0);
}

TEST_F(DevServerCashOut, TheForfeitEmptiesAnEnrolledPlayersBalanceOnlyAfterThePeriod) {
    Earn(2);
    Enrol();
    const auto forfeit = [this](double change) {
        EXPECT_TRUE(Send(*client, "C2S_update_spec_coin",
                         Json{{"type", "PP"}, {"change", change}, {"from", ""}, {"detail", ""}}));
        return NextOf(*client, "S2C_update_spec_coin").value_or(Json());
    };
    // Inside the period an empty-source spend is no forfeit: the usual rules refuse this one.
    EXPECT_NE(forfeit(-0.01)["err"], "");
    EXPECT_DOUBLE_EQ(Balance(), 10.0);
    PassDays(2);
    const Json answer = forfeit(-0.01);
    EXPECT_EQ(answer["err"], "");
    EXPECT_DOUBLE_EQ(answer["data"]["spec_coin"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(Balance(), 0.0) << "whatever amount the mirror sent";
    Earn(1);
    EXPECT_EQ(CashOut(5.0, 0, "0812").err, Refused("the timed balance was forfeited"));
    EXPECT_TRUE(History().empty());
}

// The game's cash engine sends a spend without a source under its cell's joined position.
TEST_F(DevServerCashOut, AForfeitSentUnderItsOwnCellsPositionIsTheEmptySourceToo) {
    Earn(2);
    Enrol();
    PassDays(2);
    const Json position = Json::array({"MMGpCardConst", 2, "staticValue"});
    const auto spend = [this, &position](const std::string& from) {
        EXPECT_TRUE(Send(*client, "C2S_update_spec_coin",
                         Json{{"type", "PP"},
                              {"change", -0.01},
                              {"from", from},
                              {"conf_pos", position},
                              {"detail", ""}}));
        return NextOf(*client, "S2C_update_spec_coin").value_or(Json());
    };
    // Another cell's name is a spend of its own, not the forfeit.
    spend("MMGpCardConst_3_staticValue");
    EXPECT_GT(Balance(), 0.0);
    const Json answer = spend("MMGpCardConst_2_staticValue");
    EXPECT_EQ(answer["err"], "");
    EXPECT_DOUBLE_EQ(Balance(), 0.0);
}

}  // namespace
}  // namespace DevServerTests
