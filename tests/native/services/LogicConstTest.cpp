// The VIP flag: the first subscription of the table, held and unexpired on the server.
#include "native/services/LogicConst.h"

#include <gtest/gtest.h>

#include "native/services/PurchaseFixture.h"

namespace {

using BrixelTest::PurchaseFixture;
using ProjectApp::CtrlMsg;
using ProjectApp::LogicConst;

// Checks how the VIP state is derived from two sources: the table's first subscription row and the
// items the server holds. The row is available once Game_StartBefore has built the product lists,
// and it is cached on first use. Expiry is judged by server time, which the tests move forward by
// hand.
class LogicConstTest : public PurchaseFixture {};

TEST_F(LogicConstTest, NoVipBeforeTheProductListsAreBuilt) {
    HoldItems({Item("brixel_vip_weekly", 1, Now - 86400, Now + 100)});
    EXPECT_FALSE(LogicConst::IsVIP());
    EXPECT_EQ(LogicConst::VIPCurrDays(), 0);
    EXPECT_FALSE(LogicConst::VIP_IAPItem());
    // The early calls must not cache the missing row, or the checks after the game start would
    // fail. The item began 86400 seconds ago, hence 1 day there.
    EXPECT_FALSE(LogicConst::iapVipVO()) << "nothing is cached before the lists exist";
    Send(CtrlMsg::Game_StartBefore);
    EXPECT_TRUE(LogicConst::IsVIP());
    EXPECT_EQ(LogicConst::VIPCurrDays(), 1);
    ASSERT_TRUE(LogicConst::VIP_IAPItem());
    EXPECT_EQ(LogicConst::VIP_IAPItem()->expire_time, Now + 100);
}

TEST_F(LogicConstTest, TheVipHoldsUpToAndIncludingTheExpirySecond) {
    Send(CtrlMsg::Game_StartBefore);
    HoldItems({Item("brixel_vip_weekly", 1, Now - 10, Now)});
    EXPECT_TRUE(LogicConst::IsVIP());
    ServerTime(Now + 1);
    EXPECT_FALSE(LogicConst::IsVIP());
    HoldItems({Item("brixel_coins_5000", 1, 0, Now + 100)});
    EXPECT_FALSE(LogicConst::IsVIP()) << "only the subscription's item counts";
}

TEST_F(LogicConstTest, ATableWithoutSubscriptionMakesNoVipAndCachesNothing) {
    LoadTable(R"([{"id":1,"productType":"Goods","productId":"brixel_coins_5000"}])");
    Send(CtrlMsg::Game_StartBefore);
    // The server holds an unexpired subscription, but no table row names it, so it does not count.
    HoldItems({Item("brixel_vip_weekly", 1, Now - 86400, Now + 100)});
    EXPECT_FALSE(LogicConst::IsVIP());
    EXPECT_EQ(LogicConst::VIPCurrDays(), 0);
    EXPECT_FALSE(LogicConst::VIP_IAPItem());
    EXPECT_FALSE(LogicConst::iapVipVO());
}

TEST_F(LogicConstTest, TheVipRowIsCachedOnceAndKeptThroughATableReload) {
    Send(CtrlMsg::Game_StartBefore);
    // Nothing is held yet, so the days are 0, but the call still caches the row. After the reload
    // the table names another_vip, and the VIP flag goes on following brixel_vip_weekly.
    EXPECT_EQ(LogicConst::VIPCurrDays(), 0) << "filled by the days as well";
    ASSERT_TRUE(LogicConst::iapVipVO());
    LoadTable(R"([{"id":2,"productType":"Subscribe","productId":"another_vip"}])");
    Send(CtrlMsg::Game_StartBefore);
    HoldItems({Item("brixel_vip_weekly", 1, Now, Now + 100)});
    EXPECT_TRUE(LogicConst::IsVIP());
    EXPECT_EQ(LogicConst::iapVipVO()->productId, "brixel_vip_weekly");
}

}  // namespace
