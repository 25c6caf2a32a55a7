// The server checks what the client asserts about purchases: a subscription is granted only for
// a token the store signed for that product, package and order, and only held goods are consumed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "host/StoreSignature.h"

namespace DevServerTests {
namespace {

constexpr const char* Package = "com.tilegame.brixel";
constexpr const char* Vip = "brixel_vip_weekly";

// The store's key, as the server's settings hold it.
std::string StoreKey() {
    std::ifstream in(BrixelTest::DevServerProcess::ServerSettingsFile());
    return nlohmann::json::parse(in).at("StoreSigningKey").get<std::string>();
}

class DevServerPurchase : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        uid = LogIn(*client, std::nullopt)["uid"];
    }

    static Json Purchase(const std::string& product, const std::string& order,
                         const std::string& token, const std::string& package = Package) {
        return Json{{"orderId", order},
                    {"packageName", package},
                    {"productId", product},
                    {"purchaseToken", token}};
    }
    static std::string Token(const std::string& product, const std::string& order,
                             const std::string& key = StoreKey()) {
        return Host::StoreSignature::Sign(key, Package, product, order);
    }
    Json Ask(const std::string& type, const Json& data, const std::string& replyType) {
        EXPECT_TRUE(Send(*client, type, data));
        const std::optional<Json> reply = NextOf(*client, replyType);
        EXPECT_TRUE(reply) << replyType;
        return reply.value_or(Json());
    }
    Json HeldItems() {
        auto again = Connect();
        return again ? LogIn(*again, uid)["basic"]["IAP_items"] : Json();
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
};

TEST_F(DevServerPurchase, ASignedSubscriptionIsGrantedForOnePeriodAndPushed) {
    const Json reply =
        Ask("C2S_verify_token", Purchase(Vip, "GPA.1", Token(Vip, "GPA.1")), "S2C_verify_token");
    EXPECT_EQ(reply["err"], "");
    EXPECT_EQ(reply["data"]["status"], 0);
    const Json item = reply["data"]["IAP_item"];
    EXPECT_EQ(item["id"], Vip);
    EXPECT_EQ(item["expire_time"].get<int64_t>() - item["start_time"].get<int64_t>(), 7 * 86400);
    const std::optional<Json> info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["data"]["basic"]["IAP_items"], Json::array({item}));
    EXPECT_EQ(HeldItems(), Json::array({item}));

    // Verified again while held, the subscription keeps its period.
    const Json again =
        Ask("C2S_verify_token", Purchase(Vip, "GPA.1", Token(Vip, "GPA.1")), "S2C_verify_token");
    EXPECT_EQ(again["data"]["IAP_item"], item);
}

TEST_F(DevServerPurchase, AForgedOrMovedTokenIsRefusedAndGrantsNothing) {
    const std::string good = Token(Vip, "GPA.1");
    struct Case {
        const char* name;
        Json request;
    };
    const std::vector<Case> cases = {
        {"a made-up token", Purchase(Vip, "GPA.1", "0123456789abcdef.fedcba9876543210")},
        {"signed under another key",
         Purchase(Vip, "GPA.1", Token(Vip, "GPA.1", "Not-the-store-key-at-all-0000000"))},
        {"another order", Purchase(Vip, "GPA.2", good)},
        {"another package", Purchase(Vip, "GPA.1", good, "com.other.game")},
        {"no token", Json{{"orderId", "GPA.1"}, {"packageName", Package}, {"productId", Vip}}},
        {"a signed goods product",
         Purchase("brixel_coins_5000", "GPA.3", Token("brixel_coins_5000", "GPA.3"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json reply = Ask("C2S_verify_token", c.request, "S2C_verify_token");
        EXPECT_NE(reply["data"]["status"], 0);
        EXPECT_EQ(reply["data"]["IAP_item"]["id"], c.request["productId"])
            << "the refusal names the product";
    }
    EXPECT_EQ(HeldItems(), Json::array());
}

TEST_F(DevServerPurchase, OnlyHeldGoodsAreConsumedAndThenCleared) {
    ASSERT_EQ(server.Command("grant coins 3"), "ok");
    ASSERT_TRUE(NextOf(*client, "S2C_info"));
    ASSERT_EQ(Ask("C2S_verify_token", Purchase(Vip, "GPA.1", Token(Vip, "GPA.1")),
                  "S2C_verify_token")["data"]["status"],
              0);
    struct Case {
        const char* name;
        Json request;
    };
    const std::vector<Case> refused = {
        {"more than held", Json{{"productId", "iap_coins"}, {"count", 4}}},
        {"none", Json{{"productId", "iap_coins"}, {"count", 0}}},
        {"not held", Json{{"productId", "iap_gems"}, {"count", 1}}},
        {"a subscription", Json{{"productId", Vip}, {"count", 1}}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const Json reply = Ask("C2S_consume_IAP_item", c.request, "S2C_consume_IAP_item");
        EXPECT_NE(reply["data"]["status"], 0);
        EXPECT_EQ(reply["data"]["productId"], c.request["productId"]);
    }
    const Json done = Ask("C2S_consume_IAP_item", Json{{"productId", "iap_coins"}, {"count", 3}},
                          "S2C_consume_IAP_item");
    EXPECT_EQ(done["data"], (Json{{"productId", "iap_coins"}, {"count", 3}, {"status", 0}}));
    const std::optional<Json> info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    const Json items = (*info)["data"]["basic"]["IAP_items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["id"], Vip) << "the goods are gone, the subscription stays";
    const Json again = Ask("C2S_consume_IAP_item", Json{{"productId", "iap_coins"}, {"count", 3}},
                           "S2C_consume_IAP_item");
    EXPECT_NE(again["data"]["status"], 0) << "consumed once";
    EXPECT_EQ(HeldItems().size(), 1u);
}

}  // namespace
}  // namespace DevServerTests
