/*
 * Plays the host's side of the bridge and checks what the receiver makes of each callback. A
 * callback goes in through AndroidHost::SendCallback with a method name and an optional text, is
 * handled when a frame runs, and ends as a post on the bus, a log line, or both. FromHost joins
 * the sending and the frame for the simple cases. Tests that care about threads or batches send
 * first and run the frames themselves.
 */
#include "native/ChannelCallBackApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Device.h"
#include "host/MessageQueue.h"
#include "native/AndroidChannel.h"
#include "native/BridgeFixture.h"

namespace {

using Host::AndroidHost;
using QuorelCore::ChannelCallBackApi;
using QuorelCore::ChannelRawMsg;

class ChannelCallBackApiTest : public BrixelTest::BridgeFixture {
  protected:
    void SetUp() override {
        QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
        receiver = QuorelCore::Channel::GetCBApi();
    }
    // What the host would send, delivered at the next frame.
    void FromHost(const std::string& method, std::optional<std::string> text) {
        AndroidHost::SendCallback(method, std::move(text));
        Runtime().RunFrames(1);
    }
    ChannelCallBackApi* receiver = nullptr;
};

TEST_F(ChannelCallBackApiTest, FlagTextsParseInAnyCaseAndOthersPostNothing) {
    // Four callbacks give two posts: False and TRUE are read without regard to case, while yes and
    // the empty text post nothing. An unreadable flag is thus dropped rather than taken as false.
    FromHost("shareSuccess", std::string("False"));
    FromHost("shareSuccess", std::string("TRUE"));
    FromHost("shareSuccess", std::string("yes"));
    FromHost("networkStatusChanged", std::string(""));
    ASSERT_EQ((std::vector<uint32_t>{ChannelRawMsg::ShareSuccess, ChannelRawMsg::ShareSuccess}),
              PostedIds());
    EXPECT_FALSE(std::any_cast<bool>(posted[0].second));
    EXPECT_TRUE(std::any_cast<bool>(posted[1].second));
    EXPECT_TRUE(Log().Has("[ChannelCB]响应是否分享成功 isSuccess:False"));
    EXPECT_TRUE(Log().HasContaining("[ChannelCB]shareSuccess is neither true nor false: yes"));
}

TEST_F(ChannelCallBackApiTest, NetworkChangePostsTheHostsCurrentAnswerNotTheText) {
    // The text and the host's answer disagree on purpose. The text false picks the id
    // NetworkStatusChanged_False and the log wording, while the payload is true, the result of the
    // one vanto_isNetworkAvailable call. A listener must not assume that id and payload agree.
    FromHost("networkStatusChanged", std::string("false"));
    ASSERT_EQ(std::vector<uint32_t>{ChannelRawMsg::NetworkStatusChanged_False}, PostedIds());
    EXPECT_TRUE(std::any_cast<bool>(posted[0].second));
    EXPECT_EQ(1u, AndroidHost::CallsOf("vanto_isNetworkAvailable").size());
    EXPECT_TRUE(Log().Has("[ChannelCB]响应网络连接状态变化:已断开"));
}

TEST_F(ChannelCallBackApiTest, UnknownNamesAndNullTextsAreLoggedAndDropped) {
    FromHost("onSomethingNew", std::string("x"));
    // A missing text is not treated alike for all names: onSdkChannel is dropped, but sendAdwords
    // is still posted, with an empty payload.
    FromHost("onSdkChannel", std::nullopt);
    FromHost("sendAdwords", std::nullopt);
    EXPECT_EQ(std::vector<uint32_t>{ChannelRawMsg::SendAdwords}, PostedIds());
    EXPECT_FALSE(posted[0].second.has_value());
    EXPECT_TRUE(Log().Has("[ChannelCB]Unknown callback: onSomethingNew"));
}

TEST_F(ChannelCallBackApiTest, InformationalCallbacksPostNothing) {
    for (const char* method :
         {"onAndroidLifecycleListener", "onFirebaseToken", "updatePersonInfo", "updateAppLists"}) {
        AndroidHost::SendCallback(method, std::string("s"));
    }
    // onAdEvent does post, which shows that the frame delivered the batch. Without it, an empty
    // list could also mean that nothing had been handled yet.
    AndroidHost::SendCallback("onAdEvent", std::string("impression"));
    Runtime().RunFrames(1);
    EXPECT_EQ(std::vector<uint32_t>{ChannelRawMsg::OnAdEvent}, PostedIds());
    EXPECT_TRUE(Log().Has("[ChannelCB]响应更新应用列表 s:s"));
}

TEST_F(ChannelCallBackApiTest, PersonalDataIsMaskedInTheLogButPostedWhole) {
    // The log keeps the order of the keys and leaves type and nick readable, while id, mobile,
    // email and firebase_token become ***. The posted text must stay equal to this one, since
    // masking applies to the log line alone.
    const std::string info =
        R"({"isSuccess":true,"type":"google","id":"g-991","nick":"Ann","mobile":"+6281234",)"
        R"("email":"ann@mail.test","firebase_token":"tok-abc"})";
    FromHost("onLoginBindToken", info);
    FromHost("onAccountKitMobile", std::string("+6281234"));
    FromHost("onHandlePurchase", std::string(R"({"orderId":"GPA.1","purchaseToken":"ptk"})"));
    EXPECT_EQ(info, TextOf(ChannelRawMsg::OnLoginBindToken));
    EXPECT_TRUE(Log().Has(
        R"([ChannelCB]响应登入后绑定Token info:{"isSuccess":true,"type":"google","id":"***",)"
        R"("nick":"Ann","mobile":"***","email":"***","firebase_token":"***"})"));
    EXPECT_TRUE(Log().Has("[ChannelCB]响应验证手机号 mobile:***"));
    EXPECT_TRUE(Log().Has(
        R"([ChannelCB]订阅回调 onHandlePurchase originalJson:{"orderId":"GPA.1","purchaseToken":"***"})"));
    // These are searched as parts of lines across the whole log, so a value that slips out in some
    // other message also fails the test.
    for (const char* secret : {"g-991", "+6281234", "ann@mail", "tok-abc", "ptk"}) {
        EXPECT_FALSE(Log().HasContaining(secret)) << secret;
    }
}

// Host text nested deeper than the codec reads is refused whole, without recursing through it.
TEST_F(ChannelCallBackApiTest, DeeplyNestedHostTextIsMaskedWholeWithoutExhaustingTheStack) {
    // The token stands before 100000 nested arrays, so a partial result would be conceivable, yet
    // the whole text becomes ***. With 100 levels the text is still read: the token alone is
    // replaced and the brackets come back unchanged.
    const std::string deep = R"({"purchaseToken":"ptk","x":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    EXPECT_EQ(QuorelCore::ChannelCallBackApi::MaskJson(deep, {"purchaseToken"}), "***");
    const std::string shallow =
        R"({"purchaseToken":"ptk","x":)" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_EQ(
        QuorelCore::ChannelCallBackApi::MaskJson(shallow, {"purchaseToken"}),
        R"({"purchaseToken":"***","x":)" + std::string(100, '[') + std::string(100, ']') + "}");
    FromHost("onHandlePurchase", deep);
    EXPECT_TRUE(Log().Has("[ChannelCB]订阅回调 onHandlePurchase originalJson:***"));
}

TEST_F(ChannelCallBackApiTest, CallbacksFromHostThreadsAreHandledOnTheMainThreadInOrder) {
    AndroidHost::Script().callbacksFromHostThread = true;
    AndroidHost::SendCallback("onVideoAdOpen", std::string("admob"));
    // The middle callback needs a host call of its own. It must neither make that call on the
    // sending thread nor lose its place between the two ad events.
    AndroidHost::SendCallback("networkStatusChanged", std::string("true"));
    AndroidHost::SendCallback("onVideoAdClosed", std::string("admob"));
    // Nothing was handled on the host's thread: not even the log line or the host call.
    EXPECT_FALSE(Log().HasContaining("[ChannelCB]"));
    EXPECT_TRUE(AndroidHost::CallsOf("vanto_isNetworkAvailable").empty());
    Runtime().RunFrames(2);
    EXPECT_EQ((std::vector<uint32_t>{ChannelRawMsg::OnVideoAdOpen,
                                     ChannelRawMsg::NetworkStatusChanged_True,
                                     ChannelRawMsg::OnVideoAdClosed}),
              PostedIds());
}

TEST_F(ChannelCallBackApiTest, AndroidReceiverNeverPollsTheEngine) {
    // Only the host's own report arrives; the receiver adds no second one.
    Runtime().RunFrames(1);
    // The loss of network is set once and 31 frames follow. A receiver that also watched the
    // engine's state would add a second NetworkStatusChanged_False, and the list of one would no
    // longer match.
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Runtime().RunFrames(31);
    EXPECT_EQ(std::vector<uint32_t>{ChannelRawMsg::NetworkStatusChanged_False}, PostedIds());
}

}  // namespace
