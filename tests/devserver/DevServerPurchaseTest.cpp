// The server checks what the client asserts about purchases: a subscription is granted only for
// a token the store signed for that product, package and order, and only held goods are consumed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "host/StoreSignature.h"
#include "support/TempDir.h"

namespace DevServerTests {
namespace {

// Token() signs for this package and Purchase() sends it by default. Giving Purchase() another
// package is how a test makes the two disagree.
constexpr const char* Package = "com.tilegame.brixel";
constexpr const char* Vip = "brixel_vip_weekly";

// The store's key, as the server's own settings hold it.
std::string StoreKey() {
    // Takes the first line without its line break. If the file can't be opened the key is empty,
    // which the size check in DevServerStoreKey would show.
    std::ifstream in(BrixelTest::DevServerProcess::StoreKeyFile());
    std::string key;
    std::getline(in, key);
    return key;
}

// Gives each test a running server and one new logged-in player. Purchase() and Token() build the
// client's claim and the store's signature separately, so a test can make them match or differ.
// Ask() sends the claim and returns the reply, and HeldItems() shows what the server has kept
// afterwards.
class DevServerPurchase : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use client
        // without checking it again.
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
    // The signature binds package, product and order together. The default key is read from the
    // file at each call that doesn't name another.
    static std::string Token(const std::string& product, const std::string& order,
                             const std::string& key = StoreKey()) {
        return Host::StoreSignature::Sign(key, Package, product, order);
    }
    // Works on the fixture's own client alone; a second player's requests go through Send and
    // NextOf directly. A missing reply fails here and yields a null Json.
    Json Ask(const std::string& type, const Json& data, const std::string& replyType) {
        EXPECT_TRUE(Send(*client, type, data));
        const std::optional<Json> reply = NextOf(*client, replyType);
        EXPECT_TRUE(reply) << replyType;
        return reply.value_or(Json());
    }
    // Logs the same uid in over a second connection, so the list comes from the server's stored
    // account and not from a message already pushed to client. It is null when the connection
    // fails.
    Json HeldItems() {
        auto again = Connect();
        return again ? LogIn(*again, uid)["basic"]["IAP_items"] : Json();
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
};

// One period is 7 * 86400 = 604800 seconds. The same item must appear in the reply, in the pushed
// S2C_info and at a new login.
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

TEST_F(DevServerPurchase, APurchaseGrantsOnceToThePlayerWhoVerifiedItFirst) {
    const Json purchase = Purchase(Vip, "GPA.1", Token(Vip, "GPA.1"));
    const Json granted = Ask("C2S_verify_token", purchase, "S2C_verify_token");
    ASSERT_EQ(granted["data"]["status"], 0);
    const Json item = granted["data"]["IAP_item"];

    auto other = Connect();
    ASSERT_TRUE(other);
    const std::string otherUid = LogIn(*other, std::nullopt)["uid"];
    ASSERT_TRUE(Send(*other, "C2S_verify_token", purchase));
    // The token itself is valid, so the refusal shows that the order belongs to the player who
    // verified it first.
    const Json replayed = NextOf(*other, "S2C_verify_token").value_or(Json());
    EXPECT_NE(replayed["data"]["status"], 0) << "another player's replay";
    auto again = Connect();
    ASSERT_TRUE(again);
    EXPECT_EQ(LogIn(*again, otherUid)["basic"]["IAP_items"], Json::array());

    // Past its period, the purchase does not renew; a new one does.
    ASSERT_EQ(server.Command("clock " + std::to_string(7 * 86400 + 1)), "ok");
    const Json late = Ask("C2S_verify_token", purchase, "S2C_verify_token");
    EXPECT_NE(late["data"]["status"], 0);
    // The expired item is still listed with its old times: the late request neither extends nor
    // removes it.
    EXPECT_EQ(HeldItems(), Json::array({item}));
    // A new order number with its own signature is what starts another period.
    const Json renewed =
        Ask("C2S_verify_token", Purchase(Vip, "GPA.2", Token(Vip, "GPA.2")), "S2C_verify_token");
    EXPECT_EQ(renewed["data"]["status"], 0);
    EXPECT_GT(renewed["data"]["IAP_item"]["expire_time"], item["expire_time"]);
}

TEST_F(DevServerPurchase, AForgedOrMovedTokenIsRefusedAndGrantsNothing) {
    // Valid for order GPA.1 but never verified by itself in this test, so no refusal below can
    // come from an order already used.
    const std::string good = Token(Vip, "GPA.1");
    struct Case {
        const char* name;
        Json request;
    };
    // The moved tokens differ from a valid purchase in one signed field, the order or the package.
    // The last case has a correct signature, but for goods: a genuine token is not enough when the
    // product isn't a subscription.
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

using DevServerStoreKey = DevServerFixture;

// Uses the plain fixture because DevServerPurchase would already have started a server in SetUp,
// before the changed settings file exists.
TEST_F(DevServerStoreKey, TheServerChecksWithItsOwnKeyAndNeverTheClientSettings) {
    EXPECT_EQ(StoreKey().size(), 64u) << "the build made the server's key";
    std::ifstream in(BrixelTest::DevServerProcess::ServerSettingsFile());
    Json settings = Json::parse(in);
    EXPECT_FALSE(settings.contains("StoreSigningKey")) << "the game's settings hold no store key";

    // A settings document that names a key (as the game's once did) gives the server none.
    const std::string clientKey = "Settings-key-of-the-client-0001";
    settings["StoreSigningKey"] = clientKey;
    BrixelTest::TempDir folder;
    const std::filesystem::path file = folder.Path() / "settings.json";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the server is started with it.
    std::ofstream(file) << settings.dump();
    StartServer(
        {.plain = false, .configSet = "content", .extraArgs = {"--settings", file.string()}});
    auto client = Connect();
    ASSERT_TRUE(client);
    LogIn(*client, std::nullopt);
    // Package, product and order all match the signature, so the key is the one thing that can be
    // wrong. A server that took its key from the settings document would grant this.
    const Json request = {
        {"orderId", "GPA.7"},
        {"packageName", Package},
        {"productId", Vip},
        {"purchaseToken", Host::StoreSignature::Sign(clientKey, Package, Vip, "GPA.7")}};
    ASSERT_TRUE(Send(*client, "C2S_verify_token", request));
    EXPECT_NE(NextOf(*client, "S2C_verify_token").value_or(Json())["data"]["status"], 0);
}

TEST_F(DevServerPurchase, OnlyHeldGoodsAreConsumedAndThenCleared) {
    // Gives the player three iap_coins, the number the cases are measured against: 4 is too many,
    // and 3 uses them up exactly.
    ASSERT_EQ(server.Command("grant coins 3"), "ok");
    // The grant pushes an S2C_info; it is read here so it isn't taken for the one expected after
    // the consume.
    ASSERT_TRUE(NextOf(*client, "S2C_info"));
    ASSERT_EQ(Ask("C2S_verify_token", Purchase(Vip, "GPA.1", Token(Vip, "GPA.1")),
                  "S2C_verify_token")["data"]["status"],
              0);
    struct Case {
        const char* name;
        Json request;
    };
    // These must run before the successful consume. The subscription is held, yet it can't be
    // consumed like goods.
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
    // Asking for all three also proves that the refusals above took nothing away.
    const Json done = Ask("C2S_consume_IAP_item", Json{{"productId", "iap_coins"}, {"count", 3}},
                          "S2C_consume_IAP_item");
    // Compares the whole data object, so an extra or missing field fails too.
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
