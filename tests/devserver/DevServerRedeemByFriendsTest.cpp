/*
 * Checks how entering an invite code shows up in the inviter's record, with the inviter's gift
 * switch on and off. SetUp logs in two new players and keeps the inviter's code and both uids; the
 * test sets the switch, reads the record, lets the friend enter the code and reads the record
 * again. Switch changes and new friends are also pushed as S2C_info, the type that answers
 * Records, so each push must be read before the next request.
 */
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

// An inviter and a friend on their own connections: the redeem-by-friends record lists the
// players who entered the inviter's code, and opens with the inviter's gift switch.
class DevServerRedeemByFriends : public DevServerFixture,
                                 public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        StartServer();
        inviter = ConnectRegistered();
        friendClient = ConnectRegistered();
        ASSERT_TRUE(inviter && friendClient);
        const Json inviterLogin = LogIn(*inviter, std::nullopt);
        const Json friendLogin = LogIn(*friendClient, std::nullopt);
        inviterUid = inviterLogin["uid"];
        inviterCode = inviterLogin["invite_code"];
        friendUid = friendLogin["uid"];
    }
    // Asks for both fields in one request, checks that SPEC_COINs is an empty object and returns
    // the PP part of the records.
    static Json Records(BrixelTest::DevServerClient& client) {
        EXPECT_TRUE(
            Send(client, "C2S_info", Json{{"fields", {"SPEC_COINs", "SPEC_COIN_records"}}}));
        const std::optional<Json> reply = NextOf(client, "S2C_info");
        EXPECT_TRUE(reply);
        // The EXPECT above does not stop the function, and reading an empty optional is undefined,
        // so it returns null here.
        if (!reply) {
            return Json();
        }
        EXPECT_EQ(Json::object(), (*reply)["data"]["SPEC_COINs"]);
        return (*reply)["data"]["SPEC_COIN_records"]["PP"];
    }

    std::unique_ptr<BrixelTest::DevServerClient> inviter;
    std::unique_ptr<BrixelTest::DevServerClient> friendClient;
    std::string inviterUid;
    std::string inviterCode;
    std::string friendUid;
};

TEST_P(DevServerRedeemByFriends, TheRecordListsTheFriendsWhoEnteredTheCode) {
    const bool giftOn = GetParam();
    // The uid at the end limits the command to the inviter; the space after on or off separates
    // the two.
    ASSERT_EQ("ok", server.Command(std::string("gifts-switch ") + (giftOn ? "on " : "off ") +
                                   inviterUid));
    ASSERT_TRUE(NextOf(*inviter, "S2C_info")) << "the switch's own push";
    Json before = Records(*inviter);
    EXPECT_EQ(giftOn, before["switch_open"]);
    EXPECT_EQ(0, before["friend_cnt"]);
    EXPECT_EQ(Json::array(), before["friends"]);

    ASSERT_TRUE(Send(*friendClient, "C2S_invited", Json{{"code", inviterCode}}));
    ASSERT_TRUE(NextOf(*friendClient, "S2C_invited"));
    // Waiting for this push also makes sure that the friend has been counted before the record is
    // read again.
    ASSERT_TRUE(NextOf(*inviter, "S2C_info")) << "the inviter's pushed counts";

    const Json after = Records(*inviter);
    EXPECT_EQ(giftOn, after["switch_open"]);
    // The friend is listed and counted in friend_cnt, while switch_cnt stays 0 with either setting
    // of the switch.
    EXPECT_EQ(0, after["switch_cnt"]);
    EXPECT_EQ(1, after["friend_cnt"]);
    ASSERT_EQ(1u, after["friends"].size());
    EXPECT_EQ(friendUid, after["friends"][0]["uid"]);
    EXPECT_EQ(1, after["friends"][0]["type"]);
    EXPECT_TRUE(after["friends"][0]["nick"].is_string());
    EXPECT_TRUE(after["friends"][0]["icon"].is_string());
    EXPECT_EQ(Json::array(), after["pre_friends"]);

    // The friend invited nobody: its own record stays empty and closed.
    const Json friendRecord = Records(*friendClient);
    EXPECT_EQ(0, friendRecord["friend_cnt"]);
    EXPECT_EQ(Json::array(), friendRecord["friends"]);
}

// Runs the test twice, with false and with true as GetParam.
INSTANTIATE_TEST_SUITE_P(GiftSwitch, DevServerRedeemByFriends, ::testing::Bool());

}  // namespace
}  // namespace DevServerTests
