// The simulated store's purchases and the signature their tokens carry.
#include "host/BillingStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "host/AndroidHost.h"
#include "host/MessageQueue.h"
#include "host/StoreSignature.h"
#include "support/EngineFixture.h"

namespace {

using Host::AndroidHost;
using Host::BillingStore;
using Host::StoreSignature;

constexpr const char* Key = "Lq4Wt8Nz2Hx6Pb9Cv3Jm7Rk5Fs1Yd0Ga";
constexpr const char* Package = "com.tilegame.brixel";

TEST(StoreSignatureTest, ATokenVerifiesOnlyForTheValuesAndKeyItWasSignedFor) {
    const std::string token = StoreSignature::Sign(Key, Package, "vip_weekly", "GPA.1");
    EXPECT_TRUE(StoreSignature::Verify(Key, token, Package, "vip_weekly", "GPA.1"));

    std::string flippedMac = token;
    flippedMac.back() = flippedMac.back() == '0' ? '1' : '0';
    std::string flippedNonce = token;
    flippedNonce.front() = flippedNonce.front() == '0' ? '1' : '0';
    struct Case {
        const char* name;
        std::string key, token, package, product, order;
    };
    const std::vector<Case> cases = {
        {"another key", "Another-key-of-32-characters-00", token, Package, "vip_weekly", "GPA.1"},
        {"another product", Key, token, Package, "vip_monthly", "GPA.1"},
        {"another package", Key, token, "com.other.game", "vip_weekly", "GPA.1"},
        {"another order", Key, token, Package, "vip_weekly", "GPA.2"},
        {"values moved across fields", Key, token, Package, "vip_weeklyGPA.1", ""},
        {"the signature changed", Key, flippedMac, Package, "vip_weekly", "GPA.1"},
        {"the nonce changed", Key, flippedNonce, Package, "vip_weekly", "GPA.1"},
        {"cut short", Key, token.substr(0, token.size() - 2), Package, "vip_weekly", "GPA.1"},
        {"made longer", Key, token + "00", Package, "vip_weekly", "GPA.1"},
        {"no separator", Key, token.substr(0, 32) + "x" + token.substr(33), Package, "vip_weekly",
         "GPA.1"},
        {"empty", Key, "", Package, "vip_weekly", "GPA.1"},
        {"no key", "", token, Package, "vip_weekly", "GPA.1"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(StoreSignature::Verify(c.key, c.token, c.package, c.product, c.order))
            << c.name;
    }
}

TEST(StoreSignatureTest, WithoutAKeyNoTokenVerifies) {
    const std::string token = StoreSignature::Sign("", Package, "vip_weekly", "GPA.1");
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(StoreSignature::Verify("", token, Package, "vip_weekly", "GPA.1"));
}

TEST(StoreSignatureTest, EverySignatureOfTheSamePurchaseIsFresh) {
    EXPECT_NE(StoreSignature::Sign(Key, Package, "vip_weekly", "GPA.1"),
              StoreSignature::Sign(Key, Package, "vip_weekly", "GPA.1"));
}

class BillingStoreTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        AndroidHost::Script().storeSigningKey = Key;
        Engine::DeviceClock::SetFixed(1'766'800'000'123'000);
        Host::MessageQueue::EnsurePump();
        receiverId = Host::MessageQueue::SetReceiver(
            std::string(AndroidHost::ReceiverObjectName),
            [this](std::string_view method, const std::optional<std::string>& text) {
                received.emplace_back(std::string(method), text.value_or("<null>"));
            });
    }
    void TearDown() override {
        Host::MessageQueue::RemoveReceiver(receiverId);
        Engine::DeviceClock::UseReal();
    }

    int receiverId = 0;
    std::vector<std::pair<std::string, std::string>> received;
};

TEST_F(BillingStoreTest, APurchaseCarriesTheStoreRecordWithASignedToken) {
    const nlohmann::json purchase = nlohmann::json::parse(BillingStore::IssueSubscription("vip"));
    EXPECT_EQ(purchase["packageName"], Package);
    EXPECT_EQ(purchase["productId"], "vip");
    EXPECT_EQ(purchase["purchaseTime"], 1'766'800'000'123);
    EXPECT_EQ(purchase["purchaseState"], BillingStore::Purchased);
    EXPECT_EQ(purchase["autoRenewing"], true);
    const std::string order = purchase["orderId"];
    EXPECT_EQ(order.rfind("GPA.", 0), 0u) << order;
    EXPECT_TRUE(StoreSignature::Verify(Key, purchase["purchaseToken"].get<std::string>(), Package,
                                       "vip", order));

    const nlohmann::json next = nlohmann::json::parse(BillingStore::IssueSubscription("vip"));
    EXPECT_NE(next["orderId"], purchase["orderId"]);
    EXPECT_NE(next["purchaseToken"], purchase["purchaseToken"]);
}

TEST_F(BillingStoreTest, TheScriptsPackageAndKeyAreTheOnesSignedFor) {
    AndroidHost::Script().packageName = "com.other.game";
    const nlohmann::json purchase = nlohmann::json::parse(BillingStore::IssueSubscription("vip"));
    const std::string token = purchase["purchaseToken"];
    const std::string order = purchase["orderId"];
    EXPECT_TRUE(StoreSignature::Verify(Key, token, "com.other.game", "vip", order));
    EXPECT_FALSE(StoreSignature::Verify(Key, token, Package, "vip", order));
}

TEST_F(BillingStoreTest, AReportReachesTheReceiverAsThePurchaseCallback) {
    const std::string report = BillingStore::ReportSubscriptionPurchase("vip");
    RunFrames(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, "onBillingSubscribePurchased");
    EXPECT_EQ(received[0].second, report);
}

}  // namespace
