// The second road of the owned goods and the purchase-history poll after a buy.
#include "native/services/InAppCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "native/services/PurchaseFixture.h"

namespace {

using BrixelTest::PurchaseFixture;
using ProjectApp::CtrlMsg;

// Checks the second controller that consumes owned goods, and the repeated purchase-history query
// it runs after a buy. The purchase controller is disposed for the length of each test, so the
// requests counted come from this one alone. Owned goods arrive through server infos, and a
// consumption answer both settles a request and ends the polling.
class InAppCtrlTest : public PurchaseFixture {
  protected:
    // The purchase controller is left out, so that only this road asks.
    InAppCtrlTest() { iap.Dispose(); }
    ~InAppCtrlTest() override { iap.Init(); }

    // The items go into the model first and the message then shares the model's basic data, so
    // both show the same goods.
    void Info(const std::vector<QuorelCore::Data::IAPItem>& items, const std::string& err = "") {
        HoldItems(items);
        auto info = std::make_shared<ProjectApp::Protocol::S2C_info>();
        info->err = err;
        info->data = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        info->data->basic = infoModel->infoData->basic;
        Deliver(info);
    }
    std::size_t Consumed() const { return SentOf("C2S_consume_IAP_item").size(); }
};

TEST_F(InAppCtrlTest, GoodsAreConsumedFromGameStartOn) {
    Info({Item("iap_coins", 2)});
    EXPECT_EQ(Consumed(), 0u) << "before game start this road does nothing";
    Send(CtrlMsg::Game_Start);
    ASSERT_EQ(Consumed(), 1u);
    EXPECT_EQ(SentOf("C2S_consume_IAP_item")[0]["data"],
              QuorelCore::Json({{"productId", "iap_coins"}, {"count", 2}}));
    ConsumeReply("iap_coins", 2, 0);
    // iap_coins was answered just before, so no waiting request holds it back: the error alone
    // keeps the count at 1.
    Info({Item("iap_coins", 2), Item("iap_zero", 0), Item("x_iap_y", 4)}, "SOME ERROR");
    EXPECT_EQ(Consumed(), 1u) << "an info with an error is not read";
    Info({Item("iap_coins", 2), Item("iap_zero", 0), Item("x_iap_y", 4)});
    EXPECT_EQ(Consumed(), 2u);
}

TEST_F(InAppCtrlTest, ABuyPollsTheHistoryFiveTimesTwoSecondsApartOnUnscaledTime) {
    Engine::Time::SetTimeScale(0.0f);
    inApp.InAppBuy("brixel_coins_5000");
    EXPECT_EQ(calls, std::vector<std::string>{"buy:brixel_coins_5000"});
    RunFor(1.9);
    EXPECT_EQ(CountOf("history"), 0u);
    // 2.1 seconds have now passed, just over one interval. The remaining queries fall at 4, 6, 8
    // and 10 seconds, within the 10.1 reached next.
    RunFor(0.2);
    EXPECT_EQ(CountOf("history"), 1u);
    RunFor(8);
    EXPECT_EQ(CountOf("history"), 5u);
    RunFor(20);
    EXPECT_EQ(CountOf("history"), 5u);
    EXPECT_EQ(inApp.queryCount, 0);
    EXPECT_FALSE(Tween::Scheduler::Instance().IsActive(inApp.loopTween));
    // The time scale is global and would otherwise stay at zero after this test.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(InAppCtrlTest, AConsumptionAnswerStopsThePollButOnlyOneForARequestSent) {
    Send(CtrlMsg::Game_Start);
    Info({Item("iap_coins", 1)});
    inApp.InAppBuy("iap_coins");
    RunFor(4.1);
    EXPECT_EQ(CountOf("history"), 2u);
    ConsumeReply("iap_other", 1, 0);
    EXPECT_TRUE(Log().HasContaining("[InAppCtrl]S2C_consume_IAP_item answers no request sent"));
    RunFor(2);
    EXPECT_EQ(CountOf("history"), 3u) << "an answer to nothing sent does not stop it";
    ConsumeReply("iap_coins", 1, 0);
    EXPECT_EQ(inApp.queryCount, 0);
    RunFor(10);
    EXPECT_EQ(CountOf("history"), 3u);
}

TEST_F(InAppCtrlTest, ASecondBuyRestartsThePollFromZero) {
    inApp.InAppBuy("a");
    RunFor(6.1);
    EXPECT_EQ(CountOf("history"), 3u);
    inApp.InAppBuy("b");
    RunFor(30);
    // Three queries from the first buy plus a full five from the second. A poll that kept its old
    // count would stop at 5 in total.
    EXPECT_EQ(CountOf("history"), 8u);
}

}  // namespace
