#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

// Two players on their own connections; the content pays 500 coins for entering a code, and the
// inviter 1000 coins and, with its gift switch on, $0.5 per friend.
class DevServerInvite : public DevServerFixture {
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
        friendCode = friendLogin["invite_code"];
    }

    static Json Ask(BrixelTest::DevServerClient& client, const std::string& request,
                    const std::string& reply, const Json& data) {
        EXPECT_TRUE(Send(client, request, data));
        const std::optional<Json> answer = NextOf(client, reply);
        EXPECT_TRUE(answer) << reply;
        return answer.value_or(Json());
    }
    static Json Info(BrixelTest::DevServerClient& client) {
        return Ask(client, "C2S_info", "S2C_info",
                   Json{{"fields",
                         {"basic", "personal", "invite", "invite_wakeup", "rank_commision",
                          "credits"}}})["data"];
    }
    // The friend's answer; after an acceptance the inviter's pushed counts are read past too.
    Json EnterCode(const std::string& code) {
        const Json reply = Ask(*friendClient, "C2S_invited", "S2C_invited", Json{{"code", code}});
        if (reply["err"] == "") {
            EXPECT_TRUE(NextOf(*inviter, "S2C_info"));
        }
        return reply;
    }

    std::unique_ptr<BrixelTest::DevServerClient> inviter;
    std::unique_ptr<BrixelTest::DevServerClient> friendClient;
    std::string inviterUid;
    std::string inviterCode;
    std::string friendUid;
    std::string friendCode;
};

class DevServerInviteGift : public DevServerInvite, public ::testing::WithParamInterface<bool> {};

TEST_P(DevServerInviteGift, AnAcceptedCodePaysBothPlayersAndCountsTheFriend) {
    const bool giftOn = GetParam();
    ASSERT_EQ("ok", server.Command(std::string("gifts-switch ") + (giftOn ? "on " : "off ") +
                                   inviterUid));
    ASSERT_TRUE(NextOf(*inviter, "S2C_info")) << "the switch's own push";
    const Json before = Info(*inviter)["basic"];
    const int64_t friendCredit = Info(*friendClient)["basic"]["credit"];

    ASSERT_TRUE(Send(*friendClient, "C2S_invited", Json{{"code", inviterCode}}));
    const std::optional<Json> credit = NextOf(*friendClient, "S2C_update_credit");
    ASSERT_TRUE(credit);
    EXPECT_EQ(friendCredit + 500, (*credit)["data"]["credit"]);
    const std::optional<Json> reply = NextOf(*friendClient, "S2C_invited");
    ASSERT_TRUE(reply);
    EXPECT_EQ("", (*reply)["err"]);
    EXPECT_EQ((Json{{"invited", 1}, {"credit", 500}}), (*reply)["data"]);

    // The inviter is online: its balance and counts come to it unasked.
    const std::optional<Json> pushedCredit = NextOf(*inviter, "S2C_update_credit");
    ASSERT_TRUE(pushedCredit);
    EXPECT_EQ(before["credit"].get<int64_t>() + 1000, (*pushedCredit)["data"]["credit"]);
    if (giftOn) {
        const std::optional<Json> usd = NextOf(*inviter, "S2C_update_usd");
        ASSERT_TRUE(usd);
        EXPECT_DOUBLE_EQ(before.value("USD", 0.0) + 0.5, (*usd)["data"]["usd"].get<double>());
    }
    const std::optional<Json> pushedInfo = NextOf(*inviter, "S2C_info");
    ASSERT_TRUE(pushedInfo);
    EXPECT_EQ(1, (*pushedInfo)["data"]["invite"]["count"]);
    EXPECT_EQ(1000, (*pushedInfo)["data"]["invite"]["credit"]);
    EXPECT_EQ(1, (*pushedInfo)["data"]["invite_wakeup"]["summary"]["count"]);

    const Json inviterInfo = Info(*inviter);
    EXPECT_DOUBLE_EQ(before.value("USD", 0.0) + (giftOn ? 0.5 : 0.0),
                     inviterInfo["basic"].value("USD", 0.0));
    EXPECT_EQ(Json::array({friendUid}), inviterInfo["invite"]["friends"]);
    // The friend logged in today.
    EXPECT_EQ(1, inviterInfo["invite_wakeup"]["summary"]["active"]);
    EXPECT_EQ(1, Info(*friendClient)["personal"]["invited"]);
}

INSTANTIATE_TEST_SUITE_P(GiftSwitch, DevServerInviteGift, ::testing::Bool());

TEST_F(DevServerInvite, RefusedCodesPayNothing) {
    const struct {
        std::string name;
        Json data;
        std::string err;
    } cases[] = {
        {"empty", Json{{"code", ""}}, "INVITE CODE EMPTY"},
        {"absent", Json::object(), "INVITE CODE EMPTY"},
        {"unknown", Json{{"code", "NOSUCHCODE"}}, "INVITE CODE UNKNOWN"},
        // Codes are taken as typed: a space makes another code.
        {"spaced", Json{{"code", " " + inviterCode}}, "INVITE CODE UNKNOWN"},
        {"own", Json{{"code", friendCode}}, "INVITE CODE IS YOUR OWN"},
    };
    const Json before = Info(*friendClient);
    for (const auto& c : cases) {
        const Json reply = Ask(*friendClient, "C2S_invited", "S2C_invited", c.data);
        EXPECT_EQ(c.err, reply["err"]) << c.name;
    }
    const Json after = Info(*friendClient);
    EXPECT_EQ(before["basic"]["credit"], after["basic"]["credit"]);
    EXPECT_NE(1, after["personal"].value("invited", 0));
    EXPECT_EQ(0, Info(*inviter)["invite"]["count"]);
}

TEST_F(DevServerInvite, ASecondCodeIsRefusedEvenAfterALogin) {
    ASSERT_EQ("", EnterCode(inviterCode)["err"]);
    // A third player offers another code to the same friend.
    auto third = ConnectRegistered();
    const std::string thirdCode = LogIn(*third, std::nullopt)["invite_code"];
    EXPECT_EQ("ALREADY INVITED", EnterCode(thirdCode)["err"]);
    EXPECT_EQ("ALREADY INVITED", EnterCode(inviterCode)["err"]);

    auto again = Connect();
    LogIn(*again, friendUid);
    EXPECT_EQ("ALREADY INVITED",
              Ask(*again, "C2S_invited", "S2C_invited", Json{{"code", thirdCode}})["err"]);
    EXPECT_EQ(1, Info(*inviter)["invite"]["count"]);
    EXPECT_EQ(0, Info(*third)["invite"]["count"]);
}

TEST_F(DevServerInvite, ACollectPaysThePendingCommissionOnce) {
    ASSERT_EQ("", EnterCode(inviterCode)["err"]);
    ASSERT_EQ("ok", server.Command("invite commission " + friendUid + " 3"));
    ASSERT_EQ("ok", server.Command("invite commission " + friendUid + " 4"));
    Json info = Info(*inviter);
    const int64_t credit = info["basic"]["credit"];
    EXPECT_EQ(7, info["invite_wakeup"]["summary"]["pending"]);
    ASSERT_EQ(1u, info["rank_commision"].size());
    const Json row = info["rank_commision"][0];
    EXPECT_EQ(friendUid, row["uid"]);
    int64_t rowPending = 0;
    for (const auto& [key, amount] : row["pending_commission"].items()) {
        rowPending += amount.get<int64_t>();
    }
    EXPECT_EQ(7, rowPending);

    EXPECT_EQ(Json::object(),
              Ask(*inviter, "C2S_invite_wakeup", "S2C_invite_wakeup", Json::object())["data"]);
    ASSERT_TRUE(Send(*inviter, "C2S_invite_wakeup_collect", Json::object()));
    const std::optional<Json> paid = NextOf(*inviter, "S2C_update_credit");
    ASSERT_TRUE(paid);
    EXPECT_EQ(credit + 7, (*paid)["data"]["credit"]);
    const std::optional<Json> reply = NextOf(*inviter, "S2C_invite_wakeup_collect");
    ASSERT_TRUE(reply);
    EXPECT_EQ("", (*reply)["err"]);

    // The second collect finds nothing: no balance push comes before its reply.
    ASSERT_TRUE(Send(*inviter, "C2S_invite_wakeup_collect", Json::object()));
    const std::optional<Json> second = Next(*inviter);
    ASSERT_TRUE(second);
    EXPECT_EQ("S2C_info", (*second)["type"]) << "the first collect's refreshed summary";
    const std::optional<Json> secondReply = Next(*inviter);
    ASSERT_TRUE(secondReply);
    EXPECT_EQ("S2C_invite_wakeup_collect", (*secondReply)["type"]);

    info = Info(*inviter);
    EXPECT_EQ(credit + 7, info["basic"]["credit"]);
    EXPECT_EQ(0, info["invite_wakeup"]["summary"]["pending"]);
    EXPECT_EQ(7, info["invite_wakeup"]["summary"]["total"]);
    EXPECT_EQ(7, info["rank_commision"][0]["commission"]);
    EXPECT_EQ(Json::object(), info["rank_commision"][0]["pending_commission"]);
    const Json& lastLine = info["credits"].back();
    EXPECT_EQ("invite_wakeup_collect", lastLine["from"]);
    EXPECT_EQ(7, lastLine["change"]);
}

TEST_F(DevServerInvite, CommissionNeedsAnInvitedPlayerAndASoundAmount) {
    EXPECT_NE("ok", server.Command("invite commission " + friendUid + " 5"));
    ASSERT_EQ("", EnterCode(inviterCode)["err"]);
    for (const std::string amount : {"0", "-3", "x", "5x", "2000000000"}) {
        EXPECT_NE("ok", server.Command("invite commission " + friendUid + " " + amount)) << amount;
    }
    EXPECT_EQ(0, Info(*inviter)["invite_wakeup"]["summary"]["pending"]);
}

TEST_F(DevServerInvite, ACollectWithNothingPendingPaysNothing) {
    const int64_t credit = Info(*inviter)["basic"]["credit"];
    ASSERT_TRUE(Send(*inviter, "C2S_invite_wakeup_collect", Json::object()));
    const std::optional<Json> reply = Next(*inviter);
    ASSERT_TRUE(reply);
    EXPECT_EQ("S2C_invite_wakeup_collect", (*reply)["type"]);
    EXPECT_EQ(credit, Info(*inviter)["basic"]["credit"]);
}

}  // namespace
}  // namespace DevServerTests
