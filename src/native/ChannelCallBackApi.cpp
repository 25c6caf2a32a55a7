/*
 * Turns the callbacks that the native host makes by method name into messages on
 * ChannelDispatcher. A call enters at Receive, waits in a locked queue if it came on another
 * thread, and reaches its method through Handle, which looks the name up in a table of member
 * pointers. Update empties that queue and, for "Base", samples the engine's reachability, since
 * that form registers no host receiver. Awake has to run before the first Receive, because it
 * records the thread that callers are compared with.
 */
#include "native/ChannelCallBackApi.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/app/AppObjConst.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/msg/ChannelRawMsg.h"
#include "engine/time/Time.h"
#include "host/MessageQueue.h"
#include "native/Channel.h"
#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

using TextCallback = void (ChannelCallBackApi::*)(const std::string&);

// The keys have to match the host's method names letter for letter, "onVideoAdFaiToLoaded"
// included. std::less<> lets Handle search with a string_view without building a string.
// sendAdwords is not in the table because it takes no text and so has a different signature.
const std::map<std::string, TextCallback, std::less<>>& TextCallbacks() {
    static const std::map<std::string, TextCallback, std::less<>> callbacks = {
        {"onSdkChannel", &ChannelCallBackApi::onSdkChannel},
        {"onAccountKitMobile", &ChannelCallBackApi::onAccountKitMobile},
        {"onLoginBindToken", &ChannelCallBackApi::onLoginBindToken},
        {"onAndroidLifecycleListener", &ChannelCallBackApi::onAndroidLifecycleListener},
        {"shareSuccess", &ChannelCallBackApi::shareSuccess},
        {"networkStatusChanged", &ChannelCallBackApi::networkStatusChanged},
        {"onFirebaseToken", &ChannelCallBackApi::onFirebaseToken},
        {"updatePersonInfo", &ChannelCallBackApi::updatePersonInfo},
        {"updateAppLists", &ChannelCallBackApi::updateAppLists},
        {"onInterstitialAdClose", &ChannelCallBackApi::onInterstitialAdClose},
        {"onVideoAdLoadStart", &ChannelCallBackApi::onVideoAdLoadStart},
        {"onVideoAdLoaded", &ChannelCallBackApi::onVideoAdLoaded},
        {"onVideoAdFaiToLoaded", &ChannelCallBackApi::onVideoAdFaiToLoaded},
        {"onVideoAdOpen", &ChannelCallBackApi::onVideoAdOpen},
        {"onVideoAdClick", &ChannelCallBackApi::onVideoAdClick},
        {"onVideoAdRewarded", &ChannelCallBackApi::onVideoAdRewarded},
        {"onVideoAdClosed", &ChannelCallBackApi::onVideoAdClosed},
        {"onAdEvent", &ChannelCallBackApi::onAdEvent},
        {"onHandlePurchase", &ChannelCallBackApi::onHandlePurchase},
        {"onBillingSubscribePurchased", &ChannelCallBackApi::onBillingSubscribePurchased},
    };
    return callbacks;
}

// Without a dispatcher the message is dropped, not kept for later.
void Post(uint32_t id, Payload payload) {
    if (ChannelDispatcher* bus = ChannelDispatcher::Instance()) {
        bus->Dispatch(id, std::move(payload));
    }
}

// The text is logged whole, so callbacks that mask theirs, such as onLoginBindToken, log on their
// own and call Post directly.
void LogAndPost(std::string_view label, const std::string& text, uint32_t id) {
    LogUtil::Log(std::string(label) + text);
    Post(id, Payload(text));
}

// The bridge's answer wins; the engine's own check stands in while Channel has no current bridge.
bool IsNetAvailable() {
    BaseChannel* channel = Channel::Current();
    return channel != nullptr ? channel->isNetworkAvailable() : BaseChannel::IsEngineNetReachable();
}

}  // namespace

// A default thread id equals no running thread, so until this has run Receive would queue every
// call, even one made on the main thread.
void ChannelCallBackApi::Awake() {
    mainThread = std::this_thread::get_id();
}

void ChannelCallBackApi::InitCallBack(std::string define) {
    channelDefine = std::move(define);
    // Has to follow the assignment above, because InitEngineNetState decides by channelDefine.
    InitEngineNetState();
    // A non-zero id means a receiver is already registered, so a second call changes the name but
    // does not register twice.
    if (channelDefine != "Base" && hostReceiverId == 0) {
        hostReceiverId = Host::MessageQueue::SetReceiver(
            GetSceneObject() != nullptr ? GetSceneObject()->Name()
                                        : std::string(AppObjConst::Channel),
            [this](std::string_view method, const std::optional<std::string>& text) {
                // The lambda keeps a bare this, which is why OnDestroy has to remove the receiver.
                Receive(method, text);
            });
    }
}

void ChannelCallBackApi::InitEngineNetState() {
    if (channelDefine != "Base") {
        return;
    }
    currEngineNetState = std::make_unique<BindableProperty<Engine::NetworkReachability>>();
    // Seeds the value while no handler is attached yet, so this first reading does not reach
    // OnEngineNetChange.
    currEngineNetState->QuietlySetValue(Engine::Device::InternetReachability());
    currEngineNetState->onValueChanged = [this](Engine::NetworkReachability oldValue,
                                                Engine::NetworkReachability newValue) {
        OnEngineNetChange(oldValue, newValue);
    };
    currEngineNetState->SetValue(Engine::Device::InternetReachability());
}

// Goes through the host's own text callback, so "Base" posts the same messages as the other forms.
// Any value other than NotReachable counts as connected.
void ChannelCallBackApi::OnEngineNetChange(Engine::NetworkReachability /*oldValue*/,
                                           Engine::NetworkReachability newValue) {
    networkStatusChanged(newValue != Engine::NetworkReachability::NotReachable ? "true" : "false");
}

void ChannelCallBackApi::Update() {
    // Runs in every form and before the poll, so waiting host calls are posted ahead of a
    // reachability change found in the same frame.
    HandleFromHostThreads();
    // True on frames 15, 30, 45 and so on. The pointer test covers frames that pass before
    // InitCallBack has made the property.
    if (channelDefine == "Base" && currEngineNetState && Engine::Time::FrameCount() % 15 == 0) {
        currEngineNetState->SetValue(Engine::Device::InternetReachability());
    }
}

void ChannelCallBackApi::OnDestroy() {
    if (hostReceiverId != 0) {
        Host::MessageQueue::RemoveReceiver(hostReceiverId);
        hostReceiverId = 0;
    }
}

// A main-thread call is handled before this returns. Any other is copied into the queue, because
// the view and the text belong to the caller and may be gone by the next frame.
void ChannelCallBackApi::Receive(std::string_view method, const std::optional<std::string>& text) {
    if (std::this_thread::get_id() != mainThread) {
        std::lock_guard guard(offThreadLock);
        offThread.emplace_back(std::string(method), text);
        return;
    }
    Handle(method, text);
}

void ChannelCallBackApi::HandleFromHostThreads() {
    {
        std::lock_guard guard(offThreadLock);
        if (offThread.empty()) {
            return;
        }
        // The lock covers only the swap. Handling runs without it, so host threads are not held
        // up, and what they add meanwhile lands in offThread for the next frame.
        handling.swap(offThread);
    }
    for (const auto& [method, text] : handling) {
        Handle(method, text);
    }
    // Both vectors are reused, so this one has to be empty before the next swap; otherwise handled
    // calls would return to offThread and run again.
    handling.clear();
}

void ChannelCallBackApi::Handle(std::string_view method, const std::optional<std::string>& text) {
    // Tested before the table and the null check, since this callback needs no text.
    if (method == "sendAdwords") {
        sendAdwords();
        return;
    }
    const auto found = TextCallbacks().find(method);
    if (found == TextCallbacks().end()) {
        LogUtil::LogError("[ChannelCB]Unknown callback: " + std::string(method));
        return;
    }
    if (!text) {
        LogUtil::LogError("[ChannelCB]" + std::string(method) + " without a text: dropped");
        return;
    }
    (this->*(found->second))(*text);
}

// "TRUE" gives true and "False" gives false, while "1", " true" and an empty text give nullopt,
// which callers log and drop.
std::optional<bool> ChannelCallBackApi::ParseFlag(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    return std::nullopt;
}

std::string ChannelCallBackApi::MaskJson(std::string_view text,
                                         std::initializer_list<std::string_view> keys) {
    Json json;
    try {
        // The codec's own parse, with its nesting limit: the text comes from the host.
        json = SerializeUtil::Parse(text);
    } catch (const JsonError&) {
        return "***";
    }
    if (!json.is_object()) {
        return "***";
    }
    // Only the outermost object is searched, and a key it lacks is not added. With the key "id",
    // {"id":7,"x":1} becomes {"id":"***","x":1}.
    for (std::string_view key : keys) {
        if (auto it = json.find(key); it != json.end()) {
            *it = "***";
        }
    }
    return json.dump();
}

void ChannelCallBackApi::onSdkChannel(const std::string& sdkChannel) {
    LogAndPost("[ChannelCB]响应SDK渠道回调 sdkChannel: ", sdkChannel, ChannelRawMsg::OnSdkChannel);
}

// The number is masked in the log only; listeners get it in full.
void ChannelCallBackApi::onAccountKitMobile(const std::string& mobile) {
    LogUtil::Log(std::string("[ChannelCB]响应验证手机号 mobile:***"));
    Post(ChannelRawMsg::OnAccountKitMobile, Payload(mobile));
}

// Masking works on a copy for the log, and the payload keeps the host's text for ChannelMgr to
// parse.
void ChannelCallBackApi::onLoginBindToken(const std::string& info) {
    LogUtil::Log("[ChannelCB]响应登入后绑定Token info:" +
                 MaskJson(info, {"firebase_token", "email", "mobile", "id"}));
    Post(ChannelRawMsg::OnLoginBindToken, Payload(info));
}

void ChannelCallBackApi::onAndroidLifecycleListener(const std::string& /*s*/) {}

void ChannelCallBackApi::shareSuccess(const std::string& isSuccess) {
    const std::optional<bool> flag = ParseFlag(isSuccess);
    if (!flag) {
        LogUtil::LogError("[ChannelCB]shareSuccess is neither true nor false: " + isSuccess);
        return;
    }
    LogUtil::Log(std::string("[ChannelCB]响应是否分享成功 isSuccess:") +
                 (*flag ? "True" : "False"));
    // The payload is a bool here, not the text, so listeners have to cast to bool.
    Post(ChannelRawMsg::ShareSuccess, Payload(*flag));
}

void ChannelCallBackApi::networkStatusChanged(const std::string& isConnected) {
    const std::optional<bool> flag = ParseFlag(isConnected);
    if (!flag) {
        LogUtil::LogError("[ChannelCB]networkStatusChanged is neither true nor false: " +
                          isConnected);
        return;
    }
    LogUtil::Log(std::string("[ChannelCB]响应网络连接状态变化:") + (*flag ? "已连接" : "已断开"));
    // The flag picks the message id, while the payload is a fresh query made now, so the two can
    // differ if the connection changes in between.
    Post(*flag ? ChannelRawMsg::NetworkStatusChanged_True
               : ChannelRawMsg::NetworkStatusChanged_False,
         Payload(IsNetAvailable()));
}

// Logged only: neither this nor the next two callbacks post a message.
void ChannelCallBackApi::onFirebaseToken(const std::string& s) {
    LogUtil::Log("[ChannelCB]响应FirebaseToken s:" + s);
}

void ChannelCallBackApi::updatePersonInfo(const std::string& s) {
    LogUtil::Log("[ChannelCB]响应更新用户信息 s:" + s);
}

void ChannelCallBackApi::updateAppLists(const std::string& s) {
    LogUtil::Log("[ChannelCB]响应更新应用列表 s:" + s);
}

void ChannelCallBackApi::sendAdwords() {
    LogUtil::Log(std::string("[ChannelCB]响应发送Adwords"));
    Post(ChannelRawMsg::SendAdwords, Payload());
}

void ChannelCallBackApi::onInterstitialAdClose(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应插屏广告结束得到奖励 sdk:", sdk,
               ChannelRawMsg::OnInterstitialAdClose);
}

void ChannelCallBackApi::onVideoAdLoadStart(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应视频广告开始加载 sdk:", sdk, ChannelRawMsg::OnVideoAdLoadStart);
}

void ChannelCallBackApi::onVideoAdLoaded(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应视频广告加载成功 sdk:", sdk, ChannelRawMsg::OnVideoAdLoaded);
}

void ChannelCallBackApi::onVideoAdFaiToLoaded(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应视频广告加载失败 sdk:", sdk, ChannelRawMsg::OnVideoAdFaiToLoaded);
}

void ChannelCallBackApi::onVideoAdOpen(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应开始播放视频广告 sdk:", sdk, ChannelRawMsg::OnVideoAdOpen);
}

void ChannelCallBackApi::onVideoAdClick(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应点击了视频广告 sdk:", sdk, ChannelRawMsg::OnVideoAdClick);
}

void ChannelCallBackApi::onVideoAdRewarded(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应视频广告看完得到奖励 sdk:", sdk, ChannelRawMsg::OnVideoAdRewarded);
}

void ChannelCallBackApi::onVideoAdClosed(const std::string& sdk) {
    LogAndPost("[ChannelCB]响应视频广告关闭 sdk:", sdk, ChannelRawMsg::OnVideoAdClosed);
}

// Posted without a log line, unlike the ad callbacks above.
void ChannelCallBackApi::onAdEvent(const std::string& s) {
    Post(ChannelRawMsg::OnAdEvent, Payload(s));
}

void ChannelCallBackApi::onHandlePurchase(const std::string& originalJson) {
    LogUtil::Log("[ChannelCB]订阅回调 onHandlePurchase originalJson:" +
                 MaskJson(originalJson, {"purchaseToken"}));
    Post(ChannelRawMsg::OnHandlePurchase, Payload(originalJson));
}

// Differs from onHandlePurchase in the message id, which lets listeners tell the two purchase
// results apart.
void ChannelCallBackApi::onBillingSubscribePurchased(const std::string& originalJson) {
    LogUtil::Log("[ChannelCB]订阅回调 onBillingSubscribePurchased originalJson:" +
                 MaskJson(originalJson, {"purchaseToken"}));
    Post(ChannelRawMsg::OnBillingSubscribePurchased, Payload(originalJson));
}

}  // namespace QuorelCore
