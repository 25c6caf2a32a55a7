// Purchases end to end: the simulated store's reports reach the game through the host's callback,
// the game verifies them and consumes owned goods with the local game server in a process of its
// own, and the server grants only what it can check.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "engine/app/LogConsole.h"
#include "host/AndroidHost.h"
#include "host/BillingStore.h"
#include "native/AndroidChannel.h"
#include "native/Channel.h"
#include "native/PurchaseIAPItem.h"
#include "native/services/IAPCtrl.h"
#include "native/services/LogicConst.h"
#include "net/session/SessionFixture.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::CtrlMsg;
using ProjectApp::IAPCtrl;
using ProjectApp::LogicConst;
using QuorelCore::Data::PurchaseIAPItem;

constexpr const char* Vip = "brixel_vip_weekly";

class PurchaseAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        ASSERT_TRUE(server.Start());
        UseServer();
        auto* ctrl = QuorelCore::CtrlDispatcher::Instance();
        ctrl->AddListener(CtrlMsg::IAP_PurchaseSubscribe,
                          QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                              [this](const QuorelCore::Payload& p) {
                                  subscriptions.push_back(std::any_cast<PurchaseIAPItem>(p));
                              }));
        ctrl->AddListener(CtrlMsg::IAP_PurchaseGoods,
                          QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                              [this](const QuorelCore::Payload& p) {
                                  goods.push_back(std::any_cast<PurchaseIAPItem>(p));
                              }));
        Start(0.1);
        ASSERT_TRUE(RunUntil([this] { return Started(); }, 600, 1.0 / 45, 40s));
        // The simulated store signs under the server's own key, which the game never holds.
        std::ifstream key(BrixelTest::DevServerProcess::StoreKeyFile());
        std::getline(key, Host::AndroidHost::Script().storeSigningKey);
        ASSERT_EQ(Host::AndroidHost::Script().storeSigningKey.size(), 64u);
    }

    bool Started() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
    }
    // A few seconds of frames with the sockets live, for anything still to come.
    void Settle() {
        RunUntil([] { return false; }, 3, 1.0 / 45, 5s);
    }
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }

    std::vector<PurchaseIAPItem> subscriptions;
    std::vector<PurchaseIAPItem> goods;
};

TEST_F(PurchaseAgainstServerTest, ASubscriptionReportIsVerifiedAndAForgedOneRefused) {
    // The Android bridge, whose receiver hears the host (the desktop one answers by itself).
    QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
    ASSERT_FALSE(LogicConst::IsVIP());
    // A report the store issued whose token was altered on the way.
    nlohmann::json forged = nlohmann::json::parse(Host::BillingStore::IssueSubscription(Vip));
    std::string token = forged["purchaseToken"];
    token.back() = token.back() == '0' ? '1' : '0';
    forged["purchaseToken"] = token;
    Host::AndroidHost::SendCallback("onBillingSubscribePurchased", forged.dump());
    ASSERT_TRUE(Wait([this] { return !subscriptions.empty(); }));
    EXPECT_FALSE(subscriptions[0].status);
    EXPECT_TRUE(Log().HasContaining(" IAPSubscribe_err"));
    EXPECT_TRUE(IAPCtrl::Instance()->existSubscriptionDict.empty()) << "the record is forgotten";
    EXPECT_EQ(ServerLines("Refused verify_token: the token does not verify"), 1u);
    EXPECT_FALSE(IAPCtrl::Instance()->GetIAPItem(Vip));

    // The store's own report is verified; the VIP flag follows the server's item list.
    Host::BillingStore::ReportSubscriptionPurchase(Vip);
    ASSERT_TRUE(Wait([this] { return subscriptions.size() == 2 && LogicConst::IsVIP(); }));
    EXPECT_TRUE(subscriptions[1].status);
    EXPECT_EQ(subscriptions[1].IAPItem.id, Vip);
    ASSERT_EQ(IAPCtrl::Instance()->existSubscriptionDict.size(), 1u);
    EXPECT_TRUE(IAPCtrl::Instance()->existSubscriptionDict[0].second);
    EXPECT_TRUE(Log().HasContaining("IAPSubscribe_succeed"));
    for (const std::string& line : Log().Texts()) {
        EXPECT_EQ(line.find(token), std::string::npos) << "no token in the log: " << line;
    }
}

TEST_F(PurchaseAgainstServerTest, GoodsAreShippedAndConsumedOncePerUpdate) {
    ASSERT_EQ(server.Command("grant coins 3"), "ok");
    ASSERT_TRUE(Wait([this] { return ServerLines("Consumed iap_coins x3") == 1; }));
    // The answer and the server's new item list (without the goods) come back; nothing more is
    // asked for.
    ASSERT_TRUE(Wait([] { return Engine::LogConsole::HasLineContaining("IAPGoods_succeed"); }));
    Settle();
    EXPECT_EQ(ServerLines("Consumed iap_coins"), 1u);
    EXPECT_EQ(ServerLines("Refused consume_IAP_item"), 0u) << "no repeated request";
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0].IAPItem.count, 3);
    EXPECT_EQ(CountHead("[WSNetMgr]Send: C2S_consume_IAP_item"), 1u);

    ASSERT_EQ(server.Command("grant coins 2"), "ok");
    ASSERT_TRUE(Wait([this] { return ServerLines("Consumed iap_coins x2") == 1; }));
    Settle();
    EXPECT_EQ(ServerLines("Consumed iap_coins"), 2u);
    EXPECT_EQ(ServerLines("Refused consume_IAP_item"), 0u);
    EXPECT_EQ(goods.size(), 2u);
    EXPECT_EQ(CountHead("[WSNetMgr]Send: C2S_consume_IAP_item"), 2u);
}

}  // namespace
