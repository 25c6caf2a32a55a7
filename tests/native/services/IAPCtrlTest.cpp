// The purchase controller: the store query, the shipping and consumption of owned goods, the
// subscriptions the store reports and their verification with the server.
#include "native/services/IAPCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/app/LogConsole.h"
#include "native/services/PurchaseFixture.h"

namespace {

using BrixelTest::PurchaseFixture;
using ProjectApp::CtrlMsg;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;
using QuorelCore::Data::IAPItem;
using QuorelCore::Data::PurchaseData;

// Drives the purchase controller with dispatched messages and simulated server answers, then
// checks what comes out: requests to the server, calls to the store, analytics events,
// announcements to listeners and the list kept in the preferences. The controller is one object
// for the whole of a test, so a test that loops over cases clears the state left by the previous
// one. A second controller, inApp, listens to the same messages and consumes goods as well once
// Game_Start is sent. Tests that count consumptions depend on whether that message has gone out.
class IAPCtrlTest : public PurchaseFixture {
  protected:
    // Holds the requests that really went out. A send that was refused shows up in offered but not
    // here.
    std::vector<QuorelCore::Json> Consumed() const { return SentOf("C2S_consume_IAP_item"); }
    std::vector<QuorelCore::Json> Verified() const { return SentOf("C2S_verify_token"); }
    // Fixed values except for the product and the token, so that the expected requests can be
    // written out literally. The purchase time is not part of the verification request and is
    // checked through the log instead.
    static PurchaseData Purchase(const std::string& productId, const std::string& token = "t0k") {
        PurchaseData purchase;
        purchase.orderId = "GPA.1";
        purchase.packageName = "com.tilegame.brixel";
        purchase.productId = productId;
        purchase.purchaseTime = 1'766'799'000'000;
        purchase.purchaseState = 1;
        purchase.purchaseToken = token;
        purchase.autoRenewing = true;
        return purchase;
    }
    // The fallback text differs from "[]", so a key that was not written cannot pass for a stored
    // empty list.
    std::string StoredList() { return Prefs().GetString("IAPCtrl_shippedGoodList", "<none>"); }
};

TEST_F(IAPCtrlTest, TheStoreIsQueriedAtGameStartWithTheProductsOfTheTable) {
    struct Case {
        const char* name;
        const char* rows;
        // In the query text the goods come before the bar and the subscriptions after it, so a
        // table with one subscription gives "query:|vip". An empty list means that neither the
        // query nor the billing history may be asked for.
        std::vector<std::string> calls;
        bool initFirst;
    };
    const std::vector<Case> cases = {
        {"goods, a subscription and a row of another type",
         Rows,
         {"query:brixel_coins_5000|brixel_vip_weekly", "billingHistory"},
         true},
        {"one subscription row",
         R"([{"id":7,"productType":"Subscribe","productId":"vip"}])",
         {"query:|vip", "billingHistory"},
         true},
        {"only rows of another type",
         R"([{"id":1,"productType":"Other","productId":"x"}])",
         {},
         false},
        {"an empty table", "[]", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTable(c.rows);
        calls.clear();
        // The flag would otherwise stay true from the first case and hide that a table without
        // usable products leaves it false.
        iap.isInitFirst = false;
        Send(CtrlMsg::Game_StartBefore);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(iap.isInitFirst, c.initFirst);
        // Holds for the empty table too: a list that was built and is empty differs from one not
        // built yet.
        EXPECT_TRUE(iap.goodsVOIds.has_value());
    }
    // The last case left an empty table behind, so the full one is loaded again before the ids are
    // checked.
    LoadTable(Rows);
    Send(CtrlMsg::Game_StartBefore);
    EXPECT_EQ(iap.GetGoodsVOIds(), std::vector<int32_t>{1});
    EXPECT_EQ(iap.GetSubVOIds(), std::vector<int32_t>{2});
    ASSERT_TRUE(iap.firstIAPVO);
    EXPECT_EQ(iap.firstIAPVO->id, 1);
}

// The first relogin queries because no query was made before it. After that the store's ready flag
// decides: ready keeps the count at 1, not ready raises it to 2.
TEST_F(IAPCtrlTest, AReloginQueriesAgainOnlyWhileTheStoreIsNotReady) {
    Send(CtrlMsg::Login_ReloginSucceed);
    EXPECT_EQ(CountOf("billingHistory"), 1u) << "before the first query a relogin makes it";
    EXPECT_TRUE(iap.isInitFirst);
    store->billingReady = true;
    Send(CtrlMsg::Login_ReloginSucceed);
    EXPECT_EQ(CountOf("billingHistory"), 1u);
    store->billingReady = false;
    Send(CtrlMsg::Login_ReloginSucceed);
    EXPECT_EQ(CountOf("billingHistory"), 2u);
}

TEST_F(IAPCtrlTest, OnlyOwnedIapGoodsAreShippedAndConsumed) {
    Send(CtrlMsg::Game_StartBefore);
    // One good passes and three items fail for different reasons: iap_empty has a count of 0,
    // coins_iap_x has "iap_" inside the id but not at its start, and the subscription has no such
    // prefix.
    UpdateInfo({Item("iap_coins", 3), Item("iap_empty", 0), Item("coins_iap_x", 3),
                Item("brixel_vip_weekly", 1, Now, Now + 100)});
    const std::vector<QuorelCore::Json> consumed = Consumed();
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0]["data"], QuorelCore::Json({{"productId", "iap_coins"}, {"count", 3}}));
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_TRUE(goods[0].status);
    EXPECT_EQ(goods[0].IAPItem.id, "iap_coins");
    EXPECT_EQ(goods[0].IAPItem.count, 3);
}

TEST_F(IAPCtrlTest, EachOwnedGoodIsAskedForOnceUntilItsAnswerOrARelogin) {
    Send(CtrlMsg::Game_Start);  // the second road consumes from here on too
    const std::vector<IAPItem> items = {Item("iap_coins", 3), Item("iap_gems", 1)};
    UpdateInfo(items);
    UpdateInfo(items);
    // Two goods, two updates and two controllers give eight chances to ask, yet two requests go
    // out. A request still waiting for its answer therefore holds back both controllers.
    EXPECT_EQ(Consumed().size(), 2u) << "one request per good over two updates and both roads";

    // The answer frees iap_coins while iap_gems is still waiting, so the next update adds one
    // request and the total goes from 2 to 3.
    ConsumeReply("iap_coins", 3, 0);
    UpdateInfo(items);
    ASSERT_EQ(Consumed().size(), 3u) << "only the answered good is asked for again";
    EXPECT_EQ(Consumed()[2]["data"]["productId"], "iap_coins");

    // Both goods are waiting again at this point. The relogin frees them together, which takes the
    // total from 3 to 5; without it, an answer lost with the connection would block a good.
    Send(CtrlMsg::Login_ReloginSucceed);
    UpdateInfo(items);
    EXPECT_EQ(Consumed().size(), 5u) << "a relogin forgets the requests of the lost connection";
}

TEST_F(IAPCtrlTest, ARefusedSendDoesNotCountAsAsked) {
    // One refusal is enough here: Game_Start has not been sent, so inApp does not ask yet and the
    // update offers a single request.
    refuseNext = 1;
    UpdateInfo({Item("iap_coins", 3)});
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_TRUE(Consumed().empty());
    Send(CtrlMsg::Game_Start);
    UpdateInfo({Item("iap_coins", 3)});
    EXPECT_EQ(Consumed().size(), 1u);
}

TEST_F(IAPCtrlTest, AGoodIsShippedOncePerItemAcrossRunsAndForgottenOnceTheServerDropsIt) {
    Send(CtrlMsg::Game_StartBefore);
    // The later purchase of the same product differs from this one in its count, 2 against 3, and
    // in its third argument, 200 against 100. The product id alone therefore does not mark a good
    // as shipped.
    const IAPItem coins = Item("iap_coins", 3, 100);
    UpdateInfo({coins});
    UpdateInfo({coins});
    EXPECT_EQ(goods.size(), 1u);
    const std::string stored = StoredList();
    EXPECT_NE(stored.find("\"iap_coins\""), std::string::npos) << stored;

    // The next run reads the stored list: the same item is not shipped again.
    inApp.Dispose();
    // Both fixture controllers stop listening, so that the new one is alone in handling the
    // messages below. It starts with nothing in memory, hence an unchanged goods count shows that
    // it took the shipped item from the preferences.
    iap.Dispose();
    ProjectApp::IAPCtrl next;
    next.Init();
    Send(CtrlMsg::Game_StartBefore);
    UpdateInfo({coins});
    EXPECT_EQ(goods.size(), 1u);
    // Another item of the same product (a second purchase) is shipped.
    UpdateInfo({coins, Item("iap_coins", 2, 200)});
    EXPECT_EQ(goods.size(), 2u);
    // Once consumed, the server no longer lists them and the stored list lets them go.
    UpdateInfo({});
    EXPECT_EQ(StoredList(), "[]");
    // The local controller lets go first, then the fixture's own two are initialised again, as
    // they were before the swap.
    next.Dispose();
    inApp.Init();
    iap.Init();
}

TEST_F(IAPCtrlTest, AStoredListThatDoesNotReadIsDiscardedAndRewritten) {
    // Four ways to fail: text that is no JSON, an object in place of the array, an array of
    // numbers, and an entry without an id whose count is a text.
    for (const char* stored :
         {"not json", R"({"id":"iap_coins"})", "[1,2]", R"([{"count":"3"}])"}) {
        SCOPED_TRACE(stored);
        PrefsUtil::WriteString(PrefsKeys::IAPCtrl_shippedGoodList, stored);
        goods.clear();
        // Dropping the list in memory makes the next game start read the preferences again, which
        // hold the bad text by then.
        iap.shippedGoodList.reset();
        Send(CtrlMsg::Game_StartBefore);
        EXPECT_TRUE(Log().HasContaining("[IAPCtrl]The stored shipped goods do not read"));
        EXPECT_EQ(StoredList(), "[]");
        // The log is emptied so that the following case has to produce the message itself.
        Engine::LogConsole::Reset();
        UpdateInfo({Item("iap_coins", 3)});
        EXPECT_EQ(goods.size(), 1u);
        UpdateInfo({});
    }
}

// Four answers give two events. Code 0 reports success and code 4 an error, while iap_never was
// not requested and the second iap_coins answer finds its request already settled. The leading
// space in " IAPGoods_err" belongs to the event name.
TEST_F(IAPCtrlTest, ConsumptionAnswersSendTheirEventOnlyForRequestsSent) {
    UpdateInfo({Item("iap_coins", 3), Item("iap_gems", 1)});
    ConsumeReply("iap_coins", 3, 0);
    ConsumeReply("iap_gems", 1, 4);
    ConsumeReply("iap_never", 1, 0);
    ConsumeReply("iap_coins", 3, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"IAPGoods_succeed", " IAPGoods_err"}));
    EXPECT_TRUE(Log().HasContaining("[IAPCtrl]S2C_consume_IAP_item answers no request sent"));
}

TEST_F(IAPCtrlTest, AStoreReportIsVerifiedUnlessTheServerHoldsItUnexpired) {
    struct Case {
        const char* name;
        std::vector<IAPItem> held;
        bool verified;
    };
    // The two middle cases pin the boundary: an expiry of Now - 1 has passed and is verified
    // again, while an expiry equal to Now still counts as valid.
    const std::vector<Case> cases = {
        {"not listed", {Item("iap_coins", 1)}, true},
        {"listed, expired a second ago", {Item("brixel_vip_weekly", 1, 0, Now - 1)}, true},
        {"listed, expiring now", {Item("brixel_vip_weekly", 1, 0, Now)}, false},
        {"listed for a week", {Item("brixel_vip_weekly", 1, 0, Now + 604800)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        iap.existSubscriptionDict.clear();
        HoldItems(c.held);
        Report(Purchase("brixel_vip_weekly"));
        EXPECT_EQ(Verified().size(), c.verified ? 1u : 0u);
        ASSERT_EQ(iap.existSubscriptionDict.size(), 1u);
        // An item the server already holds is paired with the record at once. Otherwise the second
        // half stays empty until the verification answer arrives.
        EXPECT_EQ(iap.existSubscriptionDict[0].second.has_value(), !c.verified)
            << "the pair waits for the server's item only when it was sent";
    }
}

TEST_F(IAPCtrlTest, TheVerificationRequestCarriesTheRecordWithEmptyTextsForMissingValues) {
    Report(Purchase("brixel_vip_weekly"));
    // Order id, product id and token are left unset and must arrive as empty texts, not as nulls
    // or absent keys.
    PurchaseData bare;
    bare.packageName = "com.tilegame.brixel";
    Report(bare);
    const std::vector<QuorelCore::Json> verified = Verified();
    ASSERT_EQ(verified.size(), 2u);
    EXPECT_EQ(verified[0]["data"], QuorelCore::Json({{"orderId", "GPA.1"},
                                                     {"packageName", "com.tilegame.brixel"},
                                                     {"productId", "brixel_vip_weekly"},
                                                     {"purchaseToken", "t0k"}}));
    EXPECT_EQ(verified[1]["data"], QuorelCore::Json({{"orderId", ""},
                                                     {"packageName", "com.tilegame.brixel"},
                                                     {"productId", ""},
                                                     {"purchaseToken", ""}}));
}

TEST_F(IAPCtrlTest, TheLogNeverShowsAPurchaseToken) {
    QuorelCore::AppConst::IsDebugVersion = true;
    Report(Purchase("brixel_vip_weekly", "secret-token-123"));
    VerifyReply(0, Item("brixel_vip_weekly", 1, Now, Now + 10));
    // This line proves that the record was logged at all; without it, an empty log would satisfy
    // the search for the token below.
    EXPECT_TRUE(Log().HasContaining("[IAPCtrl]SendC2S_verify_token purchaseTime:1766799000000"));
    for (const std::string& line : Log().Texts()) {
        EXPECT_EQ(line.find("secret-token-123"), std::string::npos) << line;
    }
}

TEST_F(IAPCtrlTest, TwoReportsOfOneProductKeepOneEntryWithTheLaterRecord) {
    Report(Purchase("brixel_vip_weekly", "first"));
    Report(Purchase("other_sub", "x"));
    Report(Purchase("brixel_vip_weekly", "second"));
    // The older entry is removed and the newer one added at the end, so other_sub moves to index 0
    // and the repeated product follows it.
    ASSERT_EQ(iap.existSubscriptionDict.size(), 2u);
    EXPECT_EQ(iap.existSubscriptionDict[0].first.productId, "other_sub");
    EXPECT_EQ(iap.existSubscriptionDict[1].first.purchaseToken, "second");
}

TEST_F(IAPCtrlTest, AReportWithoutARecordIsLoggedAndSendsNothing) {
    // Three payloads without a usable record: an empty one, one holding a string instead of a
    // record pointer, and a null pointer of the right type.
    for (const QuorelCore::Payload& payload :
         {QuorelCore::Payload(), QuorelCore::Payload(std::string("{}")),
          QuorelCore::Payload(std::shared_ptr<PurchaseData>())}) {
        QuorelCore::ChannelDispatcher::Instance()->Dispatch(
            ProjectApp::ChannelMsg::OnBillingSubscribePurchased, payload);
        RunFrames(1);
    }
    EXPECT_TRUE(Verified().empty());
    EXPECT_TRUE(Log().Has("[IAPCtrl]OnBillingSubscribePurchased: purchaseData is null"));
    EXPECT_TRUE(iap.existSubscriptionDict.empty());
}

// Code 0 stores the server's item beside the reported record, code 1 removes the entry. The answer
// for an unreported product is announced but adds no entry.
TEST_F(IAPCtrlTest, AVerificationAnswerConfirmsOrForgetsTheRecord) {
    Report(Purchase("brixel_vip_weekly"));
    const IAPItem confirmed = Item("brixel_vip_weekly", 1, Now, Now + 604800);
    VerifyReply(0, confirmed);
    ASSERT_EQ(iap.existSubscriptionDict.size(), 1u);
    ASSERT_TRUE(iap.existSubscriptionDict[0].second);
    EXPECT_EQ(iap.existSubscriptionDict[0].second->expire_time, Now + 604800);
    VerifyReply(1, Item("brixel_vip_weekly", 0));
    EXPECT_TRUE(iap.existSubscriptionDict.empty());
    // An answer for a product never reported still reaches the listeners.
    VerifyReply(0, Item("unreported", 1, Now, Now + 5));
    EXPECT_TRUE(iap.existSubscriptionDict.empty());

    EXPECT_EQ(Events(), (std::vector<std::string>{"IAPSubscribe_succeed", " IAPSubscribe_err",
                                                  "IAPSubscribe_succeed"}));
    ASSERT_EQ(subscriptions.size(), 3u);
    EXPECT_TRUE(subscriptions[0].status);
    EXPECT_FALSE(subscriptions[1].status);
    EXPECT_TRUE(subscriptions[2].status);
    EXPECT_EQ(subscriptions[2].IAPItem.id, "unreported");
}

TEST_F(IAPCtrlTest, AVerificationAnswerWithAnErrorOrWithoutItemIsIgnored) {
    Report(Purchase("brixel_vip_weekly"));
    VerifyReply(0, std::nullopt);
    VerifyReply(0, Item("brixel_vip_weekly", 1, Now, Now + 5), "ERR");
    EXPECT_TRUE(subscriptions.empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Log().HasContaining("[IAPCtrl]S2C_verify_token without IAP_item"));
    ASSERT_EQ(iap.existSubscriptionDict.size(), 1u);
    // Neither answer confirmed the record or removed it, so it is still waiting for the server's
    // item.
    EXPECT_FALSE(iap.existSubscriptionDict[0].second);
}

TEST_F(IAPCtrlTest, TheHeartbeatReverifiesOnlyConfirmedSubscriptionsThatExpired) {
    HoldItems({});
    Report(Purchase("sub_expiring"));
    VerifyReply(0, Item("sub_expiring", 1, Now, Now + 10));
    Report(Purchase("sub_waiting"));
    Report(Purchase("sub_long"));
    VerifyReply(0, Item("sub_long", 1, Now, Now + 1000));
    sent.clear();

    // One second past the expiry of sub_expiring at Now + 10. sub_long has 989 seconds left, and
    // sub_waiting has no confirmed item whose expiry could be compared.
    ServerTime(Now + 11);
    Send(CtrlMsg::HeartBeat_UpdateServerCurrTime);
    EXPECT_TRUE(Verified().empty()) << "not before the first store query";

    Send(CtrlMsg::Game_StartBefore);
    // Clears whatever the game start sent, so that the count below belongs to the heartbeat.
    sent.clear();
    Send(CtrlMsg::HeartBeat_UpdateServerCurrTime);
    const std::vector<QuorelCore::Json> verified = Verified();
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0]["data"]["productId"], "sub_expiring");
}

TEST_F(IAPCtrlTest, SubscriptionQueriesReadTheServerItemsAtTheLastServerTime) {
    Send(CtrlMsg::Game_StartBefore);
    // The first item began three days and five seconds ago, which counts as 3 whole days. old_sub
    // runs from 0 to 864001 seconds, giving 10 days, because counting stops at its expiry instead
    // of going on to Now.
    HoldItems({Item("brixel_vip_weekly", 1, Now - 3 * 86400 - 5, Now + 100),
               Item("brixel_coins_5000", 1, 0, Now + 100), Item("old_sub", 1, 0, 10 * 86400 + 1)});
    EXPECT_TRUE(iap.IsSubscribe(std::string_view("brixel_vip_weekly")));
    EXPECT_TRUE(iap.IsSubscribe(2));
    EXPECT_FALSE(iap.IsSubscribe(1)) << "a goods row is no subscription";
    EXPECT_FALSE(iap.IsSubscribe(99));
    EXPECT_EQ(iap.GetCurrSubscribeDays("brixel_vip_weekly"), 3);
    EXPECT_EQ(iap.GetCurrSubscribeDays("old_sub"), 10) << "counted to the expiry once passed";
    EXPECT_EQ(iap.GetCurrSubscribeDays("none"), 0);
    EXPECT_FALSE(iap.IsSubscribe(std::string_view("old_sub")));
    ServerTime(Now + 101);
    EXPECT_FALSE(iap.IsSubscribe(2));
}

TEST_F(IAPCtrlTest, LaunchingAPurchaseSendsItsClickEventAndAnnouncesIt) {
    std::vector<std::string> clicked;
    for (uint32_t id : {CtrlMsg::IAP_ClickPurchaseGoods, CtrlMsg::IAP_ClickPurchaseSubscribe}) {
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            id, QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                    [&clicked, id](const QuorelCore::Payload& payload) {
                        clicked.push_back(std::to_string(id) + ":" +
                                          std::any_cast<std::string>(payload));
                    }));
    }
    ProjectApp::IAPCtrl::LaunchBillingGoodsFlow("brixel_coins_5000");
    ProjectApp::IAPCtrl::LaunchBillingSubscribeFlow("brixel_vip_weekly");
    // Events and launches share this list, so it also fixes their order: each click event comes
    // before its launch.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"event:IAPGoods_click", "launch:brixel_coins_5000",
                                        "event:IAPSubscribe_click", "launch:brixel_vip_weekly"}));
    EXPECT_EQ(clicked,
              (std::vector<std::string>{
                  std::to_string(CtrlMsg::IAP_ClickPurchaseGoods) + ":brixel_coins_5000",
                  std::to_string(CtrlMsg::IAP_ClickPurchaseSubscribe) + ":brixel_vip_weekly"}));
}

}  // namespace
