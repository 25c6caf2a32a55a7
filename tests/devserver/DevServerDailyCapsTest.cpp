// The server's daily caps on the sign-in's and the lucky spin's coins, against the content's
// tables (MMSpinConst: 5400 s a charge, 50 video spins a day).
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

class DevServerDailyCaps : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = ConnectRegistered();
        ASSERT_TRUE(client);
        const Json login = LogIn(*client, std::nullopt);
        // The caps count per server day: start at the beginning of one.
        const int64_t now = login["now"].get<int64_t>();
        ASSERT_EQ("ok", server.Command("clock " + std::to_string(86400 - now % 86400)));
    }

    std::string Credit(int change, const Json& position) {
        EXPECT_TRUE(Send(*client, "C2S_update_credit", CreditReport(change, position)));
        return NextOf(*client, "S2C_update_credit").value_or(Json()).value("err", "?");
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
};

TEST_F(DevServerDailyCaps, TheSignInPaysOneClaimAServerDayWhicheverTableNamesIt) {
    // The player's current day is the preferences' curSignDay: day 2 pays NewSigns1 row 1.
    ASSERT_TRUE(Send(*client, "C2S_preferences", Json{{"data_ver", 1}, {"curSignDay", 2}}));
    ASSERT_EQ(NextOf(*client, "S2C_preferences").value_or(Json()).value("err", "?"), "");
    const Json day2 = Json::array({"NewSigns1", 1, "reward"});  // 500 coins
    EXPECT_EQ(Credit(500, day2), "");
    EXPECT_EQ(Credit(500, day2), "CHANGE REFUSED: the day's 1 sign_in payments are made");
    // The other table is the same sign-in: no second claim the same day.
    EXPECT_EQ(Credit(300, Json::array({"NewSigns2", 1, "reward"})),
              "CHANGE REFUSED: the day's 1 sign_in payments are made");
    ASSERT_EQ("ok", server.Command("clock 86400"));
    EXPECT_EQ(Credit(300, Json::array({"NewSigns2", 1, "reward"})), "");
}

TEST_F(DevServerDailyCaps, TheSpinsCoinsStopAtTheDaysPossibleSpins) {
    const Json single = Json::array({"OtherRewardConst", 0, "staticValue"});   // bigRewardRange
    const Json doubled = Json::array({"OtherRewardConst", 1, "staticValue"});  // spinRewardRange
    const int limit = 5 + 86400 / 5400 + 50;
    for (int i = 0; i < limit; ++i) {
        ASSERT_EQ(Credit(100, i % 2 == 0 ? single : doubled), "") << i;
    }
    EXPECT_EQ(Credit(100, single), "CHANGE REFUSED: the day's 71 lucky_spin payments are made");
    EXPECT_NE(Credit(200, doubled), "");
    // Other cells are not limited by the spin's count.
    EXPECT_EQ(Credit(150, Json::array({"PassNewCoin1", 0, "reward"})), "");
    ASSERT_EQ("ok", server.Command("clock 86400"));
    EXPECT_EQ(Credit(100, doubled), "");
}

}  // namespace
}  // namespace DevServerTests
