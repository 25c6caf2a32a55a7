#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/bind/BindableProperty.h"
#include "engine/app/Device.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// The receiver of the native host's callbacks on "[Channel]": each callback logs what arrived
// and posts it, unparsed, on ChannelDispatcher. A callback that arrives off the main thread is
// handed whole to the main thread and handled there, in arrival order, at the next frame, so that
// what it asks of the bridge stays on the main thread. In the desktop form ("Base") it also
// watches the engine's reachability every 15 frames.
class ChannelCallBackApi : public Engine::Component {
  public:
    // Takes the variant name; "Base" polls the engine's reachability, any other form listens to
    // the host's message queue.
    void InitCallBack(std::string define);
    const std::string& GetChannelDefine() const { return channelDefine; }

    // A callback by method name, from whichever thread the host calls on. An unknown name or a
    // null text is logged and dropped.
    void Receive(std::string_view method, const std::optional<std::string>& text);

    void onSdkChannel(const std::string& sdkChannel);
    void onAccountKitMobile(const std::string& mobile);
    void onLoginBindToken(const std::string& info);
    void onAndroidLifecycleListener(const std::string& s);
    void shareSuccess(const std::string& isSuccess);
    void networkStatusChanged(const std::string& isConnected);
    void onFirebaseToken(const std::string& s);
    void updatePersonInfo(const std::string& s);
    void updateAppLists(const std::string& s);
    void sendAdwords();
    void onInterstitialAdClose(const std::string& sdk);
    void onVideoAdLoadStart(const std::string& sdk);
    void onVideoAdLoaded(const std::string& sdk);
    void onVideoAdFaiToLoaded(const std::string& sdk);
    void onVideoAdOpen(const std::string& sdk);
    void onVideoAdClick(const std::string& sdk);
    void onVideoAdRewarded(const std::string& sdk);
    void onVideoAdClosed(const std::string& sdk);
    void onAdEvent(const std::string& s);
    void onHandlePurchase(const std::string& originalJson);
    void onBillingSubscribePurchased(const std::string& originalJson);

    // The flag texts of shareSuccess and networkStatusChanged: "true" or "false" in any case.
    static std::optional<bool> ParseFlag(std::string_view text);
    // The text with the values of the named keys of its JSON object replaced by "***"; "***"
    // alone when it is not a JSON object or nests deeper than the codec reads.
    static std::string MaskJson(std::string_view text,
                                std::initializer_list<std::string_view> keys);

    std::string channelDefine;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void InitEngineNetState();
    void OnEngineNetChange(Engine::NetworkReachability oldValue,
                           Engine::NetworkReachability newValue);
    void Handle(std::string_view method, const std::optional<std::string>& text);
    void HandleFromHostThreads();

    std::unique_ptr<BindableProperty<Engine::NetworkReachability>> currEngineNetState;
    std::thread::id mainThread;
    int hostReceiverId = 0;
    std::mutex offThreadLock;
    std::vector<std::pair<std::string, std::optional<std::string>>> offThread;
    std::vector<std::pair<std::string, std::optional<std::string>>> handling;
};

}  // namespace QuorelCore
