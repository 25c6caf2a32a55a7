/*
 * Calls a BaseChannel directly and checks the answers it gives by itself. An operation posts its
 * answer on the bus, the next frame delivers it, and the fixture's listeners append it to posted,
 * which the tests read through PostedIds and TextOf. So a test that expects an answer has to run a
 * frame between the call and the check. The device id and log tests run none, because they read
 * return values, the clipboard and the log.
 */
#include "native/BaseChannel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/Clipboard.h"
#include "native/BridgeFixture.h"
#include "native/FirebaseUserInfo.h"
#include "native/PurchaseData.h"
#include "util/json/SerializeUtil.h"

namespace {

using QuorelCore::BaseChannel;
using QuorelCore::ChannelRawMsg;

class BaseChannelTest : public BrixelTest::BridgeFixture {
  protected:
    void SetUp() override {
        // made ends with SetUp, so the raw pointer lives on the ownership passed to Channel::Init.
        // After Channel::Dispose it must not be used.
        auto made = std::make_shared<BaseChannel>();
        channel = made.get();
        QuorelCore::Channel::Init(made);
    }
    BaseChannel* channel = nullptr;
};

TEST_F(BaseChannelTest, AnswersThatNormallyComeLaterArePostedBeforeTheOperationReturns) {
    channel->share("{}");
    channel->showVideoAd("INGAME_REVIVAL", 0);
    channel->showInterstitialAd("Interstitial_fs_close");
    channel->accountKitTokenCheck("");
    // Posted already, delivered by the bus's next update.
    EXPECT_TRUE(posted.empty());
    Runtime().RunFrames(1);
    EXPECT_EQ((std::vector<uint32_t>{ChannelRawMsg::ShareSuccess, ChannelRawMsg::OnVideoAdRewarded,
                                     ChannelRawMsg::OnInterstitialAdClose,
                                     ChannelRawMsg::OnAccountKitMobile}),
              PostedIds());
    EXPECT_EQ(true, std::any_cast<bool>(posted[0].second));
    EXPECT_EQ("INGAME_REVIVAL", TextOf(ChannelRawMsg::OnVideoAdRewarded));
    EXPECT_EQ(std::string(BaseChannel::TestMobile), TextOf(ChannelRawMsg::OnAccountKitMobile));
}

TEST_F(BaseChannelTest, SignInAnswersWithASuccessfulRecordOfItsKind) {
    channel->googleLogin();
    Runtime().RunFrames(1);
    const auto info = QuorelCore::SerializeUtil::ToObject<QuorelCore::Data::FirebaseUserInfo>(
        TextOf(ChannelRawMsg::OnLoginBindToken));
    EXPECT_TRUE(info.isSuccess);
    EXPECT_EQ("google", info.type);
    EXPECT_EQ("2", info.sex);
    EXPECT_FALSE(info.firebase_token.empty());
}

TEST_F(BaseChannelTest, OnlySubscriptionIdsAnswerABillingFlow) {
    // The goods id leaves no post, so the list below holds one entry for two calls. An answer to
    // both would give two.
    channel->launchBillingFlow("goods_100");
    channel->launchBillingFlow("com.brixel.subs_week");
    Runtime().RunFrames(1);
    ASSERT_EQ(std::vector<uint32_t>{ChannelRawMsg::OnBillingSubscribePurchased}, PostedIds());
    const auto purchase = QuorelCore::SerializeUtil::ToObject<QuorelCore::Data::PurchaseData>(
        TextOf(ChannelRawMsg::OnBillingSubscribePurchased));
    EXPECT_EQ("com.brixel.subs_week", purchase.productId);
    EXPECT_EQ("", purchase.orderId);
    EXPECT_EQ(0, purchase.purchaseTime);
}

TEST_F(BaseChannelTest, DeviceIdIsMadeOnceAndKept) {
    const std::string first = channel->aid();
    EXPECT_FALSE(first.empty());
    // Five seconds pass between the calls, so an id built from the current time on every call
    // would differ here.
    Clock().Advance(5.0);
    EXPECT_EQ(first, channel->aid());
    EXPECT_EQ(first, channel->umid());
}

TEST_F(BaseChannelTest, DesktopLogLines) {
    channel->copy("CODE", "Copy Success");
    channel->onProfileSignIn("INV42");
    channel->onEventValue("loading_time", 1500, true);
    channel->onFBEvent("fb_mobile_spent_credits", -1.5, "{\"a\":1}");
    channel->isBillingInitSuccess();
    channel->getBillingProductPrice("goods_1");
    channel->virateCancel();
    channel->reportError("ERROR: x");
    channel->sendUID("777");
    EXPECT_EQ("CODE", Host::Clipboard::GetText());
    // The texts are compared as they stand, with their uneven punctuation: a full-width colon
    // after hint and no space between -1.5 and parametersJson. The bool is written as True, and
    // the UID 777 appears as ***.
    for (const char* line : {
             "[BaseChannel]拷贝到剪切板 copy:CODE hint：Copy Success",
             "[BaseChannel]统计玩家登录 id:INV42",
             "[BaseChannel]友盟时长统计 key:loading_time value:1500",
             "[BaseChannel]FB统计 key:fb_mobile_spent_credits "
             "valueToSum:-1.5parametersJson:{\"a\":1}",
             "[BaseChannel]内购/订阅是否初始化状态: True",
             "[BaseChannel]获取现在的购买价格: productID:goods_1 price:US$0",
             "[BaseChannel]取消震动",
             "[BaseChannel]异常errorMsg:ERROR: x",
             "[BaseChannel]发送UID: ***",
         }) {
        EXPECT_TRUE(Log().Has(line)) << line;
    }
}

}  // namespace
