#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

// The content's gift catalogue: ID, US and DE served; US sells Amazon 5 and 10 USD (500 and
// 1000 coins), iTunes 12.5 USD (1250) and PayPal 20 USD (2000); DE has no cards at the moment.
class DevServerGift : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        uid = LogIn(*client, std::nullopt)["uid"];
    }

    Json Ask(const std::string& request, const std::string& reply, const Json& data) {
        EXPECT_TRUE(Send(*client, request, data));
        const std::optional<Json> answer = NextOf(*client, reply);
        EXPECT_TRUE(answer) << reply;
        return answer.value_or(Json());
    }
    // Coins the server's tables justify: 900 and 250.
    void Earn1150() {
        for (const Json& position : {Json::array({"SuperNew1", 1, "coin"}),
                                     Json::array({"RandomChest1", 0, "maxCoins"})}) {
            const int change = position[0] == "SuperNew1" ? 900 : 250;
            const Json reply =
                Ask("C2S_update_credit", "S2C_update_credit", CreditReport(change, position));
            ASSERT_EQ("", reply["err"]);
        }
    }
    Json Info(const char* field) {
        return Ask("C2S_info", "S2C_info", Json{{"fields", {field}}})["data"][field];
    }
    Json Redeem(const Json& id, const Json& email, const Json& mobile) {
        return Ask("C2S_redeem", "S2C_redeem",
                   Json{{"id", id}, {"redeem_email", email}, {"mobile", mobile}});
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
};

TEST_F(DevServerGift, CountriesComeInCatalogueOrder) {
    const Json reply = Ask("C2S_gift_country", "S2C_gift_country", Json::object());
    EXPECT_EQ("", reply["err"]);
    EXPECT_EQ(Json::array({"ID", "US", "DE"}), reply["data"]["countries"]);
}

TEST_F(DevServerGift, ACountryListsItsCardsByProviderAndOthersListNone) {
    const Json us =
        Ask("C2S_gift_list", "S2C_gift_list", Json{{"country", "US"}})["data"]["gift_list"];
    ASSERT_EQ(3u, us.size());
    EXPECT_EQ("Amazon", us[0]["provider"]);
    ASSERT_EQ(2u, us[0]["gifts"].size());
    EXPECT_EQ(202, us[0]["gifts"][1]["id"]);
    EXPECT_EQ(1000, us[0]["gifts"][1]["credit"]);
    EXPECT_EQ(12.5, us[1]["gifts"][0]["amount"]);
    for (const Json& country : {Json("DE"), Json("FR"), Json(7), Json()}) {
        const Json reply = Ask("C2S_gift_list", "S2C_gift_list", Json{{"country", country}});
        EXPECT_EQ("", reply["err"]) << country;
        EXPECT_EQ(Json::array(), reply["data"]["gift_list"]) << country;
    }
}

struct Refusal {
    const char* name;
    Json id;
    Json email;
    Json mobile;
};

TEST_F(DevServerGift, ARefusedRedeemTakesNoCoinsAndFilesNoGift) {
    Earn1150();
    const Refusal cases[] = {
        {"unknown card", 999, "a@b.co", "0812345"},
        {"ill-typed card", "201", "a@b.co", "0812345"},
        {"price above the balance", 221, "a@b.co", "0812345"},
        {"phone with an at sign", 201, "a@b.co", "a@b.co"},
        {"phone of spaces", 201, "a@b.co", "   "},
        {"empty phone", 201, "a@b.co", ""},
        {"ill-typed phone", 201, "a@b.co", 812345},
        {"no phone and no e-mail", 201, Json(), Json()},
        {"no phone and a bad e-mail", 201, "not-an-address", Json()},
    };
    for (const Refusal& c : cases) {
        const Json reply = Redeem(c.id, c.email, c.mobile);
        EXPECT_EQ(0u, reply["err"].get<std::string>().rfind("REDEEM REFUSED: ", 0)) << c.name;
        EXPECT_EQ(Json::object(), reply["data"]) << c.name;
    }
    EXPECT_EQ(1150, Info("basic")["credit"]);
    EXPECT_EQ(Json::array(), Info("gifts"));
}

TEST_F(DevServerGift, ARedeemTakesThePriceFilesAProcessingGiftAndPushesTheBalance) {
    Earn1150();
    EXPECT_EQ("", Redeem(201, "placeholder@local.test", "0812345")["err"]);
    const std::optional<Json> push = Next(*client);
    ASSERT_TRUE(push);
    EXPECT_EQ("S2C_update_credit", (*push)["type"]);
    EXPECT_EQ(650, (*push)["data"]["credit"]);
    // The other road: no phone, the card goes to a valid e-mail address.
    EXPECT_EQ("", Redeem(201, "player@mail.test", Json())["err"]);
    EXPECT_EQ(150, NextOf(*client, "S2C_update_credit").value_or(Json())["data"]["credit"]);

    const Json gifts = Info("gifts");
    ASSERT_EQ(2u, gifts.size());
    EXPECT_EQ(0, gifts[0]["status"]);
    EXPECT_EQ("Amazon", gifts[0]["provider"]);
    EXPECT_EQ("eGift", gifts[0]["type"]);
    EXPECT_EQ("USD", gifts[0]["currency"]);
    EXPECT_EQ(5.0, gifts[0]["amount"]);
    EXPECT_EQ(500, gifts[0]["credit"]);
    EXPECT_EQ("US", gifts[0]["country"]);
    EXPECT_GT(gifts[0]["time"].get<int64_t>(), 0);
    EXPECT_NE(gifts[0]["id"], gifts[1]["id"]);
    const Json credits = Info("credits");
    ASSERT_EQ(4u, credits.size());
    EXPECT_EQ(-500, credits[2]["change"]);
    EXPECT_EQ("redeem", credits[2]["from"]);
    EXPECT_EQ(650, credits[2]["amount"]);
    EXPECT_EQ(150, credits[3]["amount"]);
    // Nothing left for a third card.
    EXPECT_NE("", Redeem(201, "a@b.co", "0812345")["err"]);
}

TEST_F(DevServerGift, TheGiftsOutliveTheConnection) {
    Earn1150();
    ASSERT_EQ("", Redeem(202, "a@b.co", "0812345")["err"]);
    client = Connect();
    ASSERT_TRUE(client);
    LogIn(*client, uid);
    const Json gifts = Info("gifts");
    ASSERT_EQ(1u, gifts.size());
    EXPECT_EQ(10.0, gifts[0]["amount"]);
    EXPECT_EQ(150, Info("basic")["credit"]);
}

}  // namespace
}  // namespace DevServerTests
