#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bus/Payload.h"
#include "core/mgr/BaseMgr.h"
#include "core/timer/TimerTask.h"
#include "util/json/JsonFwd.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class LoginModel;

// The game's facade of the native services: rewarded videos, gated interstitials, the bottom
// banner, the share sheet, clipboard, contact mail, toasts, error reports, the install channel
// and referrer, and the analytics events (plain, parameter, valued, timed in milliseconds of the
// local clock, and app events). It also re-posts the parsed sign-in and purchase callbacks.
//
// An advert callback is called at most once per request and always on the main thread: false at
// once when the request is refused or the video is not ready, false when the video fails to load
// or is closed before its reward, true when the reward (or the interstitial's close) comes first.
// When the host never answers, it is not called. Main thread only.
class ChannelMgr : public QuorelCore::BaseMgr<ChannelMgr> {
  public:
    using VideoCallback = std::function<void(bool isEarned)>;

    static constexpr float LoopCheckVideoAdTime = 5.0f;
    // Language key of the tip shown when the video is not ready.
    static constexpr std::string_view VideoAdLoadingInfo = "Watch video loading, Please try again.";
    static constexpr std::string_view VideoAdFailedInfo =
        "Watching video failed, Please try again.";
    // The app's short name in the share texts.
    static constexpr std::string_view ShareAppName = "vanto";

    // Interstitial requests since the last interstitial closed.
    static inline int32_t countCur = 0;
    // The bottom banner is requested; only ShowMMBanner and HideMMBanner change it.
    static inline bool isShowBanner = false;

    VideoCallback interstitialAdCallBack;
    VideoCallback videoAdCallBack;
    // Last known readiness of the default rewarded placement.
    bool isVideoAdFinish = false;
    std::function<void(bool)> onVideoAdStateFunc;
    // The readiness poll on the general timer; switched off until a refresh finds no video.
    QuorelCore::TimerTaskPtr videoAdCheckTimer;

    // --- Phases ---
    // Registers the listeners, the error-report relay first.
    void Init() override;
    void StartUp() override;
    void Dispose() override;

    // --- Rewarded videos ---
    // A rewarded video on "INDEX_REWARD"; the tag is only the play event's parameter.
    void ShowMMVideoAd(const VideoCallback& callback, const std::optional<std::string>& param);
    void ShowVideoAd(std::string_view placement, const VideoCallback& callback,
                     const std::optional<std::string>& param);
    // On the default placement, without a parameter.
    void ShowVideoAd(const VideoCallback& callback);
    void PreloadVideoAd(std::string_view placement);
    void PreloadVideoAd();

    // --- Interstitials ---
    // The gated interstitial on "interstitial_game_back"; whatever the outcome, preloads that
    // placement again before passing the flag on.
    void ShowMMGameBackInterstitialAd(const VideoCallback& callback);
    void PreloadMMGameBackInterstitialAd();
    // Runs the gates; passed, opens the countdown screen whose end shows the advert; refused,
    // answers false at once.
    void ShowInterstitialAd(std::string_view placement, const VideoCallback& callback);
    void ImmediatelyShowInterstitialAd(std::string_view placement, const VideoCallback& callback);
    void ShowClosePanelInterstitialAd(const VideoCallback& callback);
    // The probability gate.
    bool CanShowInterstitial() const;
    bool IsPreLoadIntersititialAd() const;
    bool IsNotMaxCount() const;
    bool IsCountCounterShowInterstitial() const;
    bool CanShowInterstitialByClient() const;

    // --- Banner, share, clipboard, contact ---
    void ShowMMBanner();
    void HideMMBanner();
    void Share(std::string_view inviteCode, bool isWhitelist);
    void PayPalTrialShare();
    void MMCopy(std::string_view text);
    void MMContactUs(std::string_view error, std::string_view mailbox);

    // --- Install referrer and channel ---
    // Reports the install referrer to the game server; the payload is ignored.
    void SendAdwords(const QuorelCore::Payload& payload = {});
    // Reports the stored install channel as a user state when there is one.
    void StatisticSdkChannel();

    // --- Native answers (ChannelDispatcher, AppDispatcher, server messages) ---
    // Hands one error report's text to the bridge's reportError, unchanged; errors logged while
    // doing so are not reported again.
    void ReportError(const QuorelCore::Payload& payload);
    void OnSdkChannel(const QuorelCore::Payload& payload);
    void OnLoginBindToken(const QuorelCore::Payload& payload);
    void OnInterstitialAdClose(const QuorelCore::Payload& payload);
    void OnVideoAdLoadStart(const QuorelCore::Payload& payload);
    void OnVideoAdLoaded(const QuorelCore::Payload& payload);
    void OnVideoAdFaiToLoaded(const QuorelCore::Payload& payload);
    void OnVideoAdOpen(const QuorelCore::Payload& payload);
    void OnVideoAdClick(const QuorelCore::Payload& payload);
    void OnVideoAdRewarded(const QuorelCore::Payload& payload);
    void OnVideoAdClosed(const QuorelCore::Payload& payload);
    void OnAdEvent(const QuorelCore::Payload& payload);
    void OnHandlePurchase(const QuorelCore::Payload& payload);
    void OnBillingSubscribePurchased(const QuorelCore::Payload& payload);
    void OnShowPlatformTipsUI(const QuorelCore::Payload& payload);
    void OnS2C_push(const QuorelCore::BaseS2CJsonProto& message);

    // --- Members nothing in the game calls ---
    void ShowMMGameEndInterstitialAd(const VideoCallback& callback);
    void ShowGetRewardInterstitialAd(const VideoCallback& callback);
    void ShowGameEndInterstitialAd(const VideoCallback& callback);
    void preClosePanelLoadInterstitialAd();
    void preGetRewardLoadInterstitialAd();
    void preGetRewardInterstitialAd();
    void StartBindVideoAdState(std::function<void(bool)> func);
    void EndBindVideoAdState();
    // The advert-revenue report to the attribution SDK, with the event type + "_sdk_" + name.
    void SendAdEvent(std::string_view sdk, std::string_view type, std::string_view id,
                     std::string_view name, std::string_view eventName, double revenue);
    void SendPush(std::string_view type, std::string_view title, std::string_view content,
                  int64_t start, int64_t end, int32_t interval);
    void SendOncePush(std::string_view type, std::string_view title, std::string_view content,
                      int64_t start);
    void SendTestPush();
    void SendClearPush(const std::vector<std::string>& types);

    // --- Analytics ---
    // The bridge's plain event.
    void SendStatisticEvent(std::string_view eventName);
    // The bridge's value event.
    void SendStatisticEventWithTime(std::string_view eventName, int32_t value, bool isLog);
    // Starts (or restarts) the clock of a timed event.
    void StartStatisticTimeEvent(std::string_view eventName);
    // Stops the clock; sends the elapsed whole milliseconds only when they are above 0 and at
    // most `maxMillSecond`. Nothing without a running clock.
    void EndStatisticTimeEvent(std::string_view eventName, double maxMillSecond, bool isLog);
    void DeleteStatisticTimeEvent(std::string_view eventName);

    // The bridge's parameter event.
    void SendStatisticEventWithParam(std::string_view eventName, std::string_view param);

    // App-events parameters in insertion order, sent as one compact JSON object.
    using FBParamMap = std::vector<std::pair<std::string, QuorelCore::Json>>;
    // The six forms of the app-events call; the map forms send the map as JSON text.
    void SendFBEvent(std::string_view name);
    void SendFBEvent(std::string_view name, double value);
    void SendFBEvent(std::string_view name, std::string_view value);
    void SendFBEvent(std::string_view name, const FBParamMap& parameters);
    void SendFBEvent(std::string_view name, double valueToSum, std::string_view parametersJson);
    void SendFBEvent(std::string_view name, double valueToSum, const FBParamMap& parameters);
    static std::string ToJsonText(const FBParamMap& parameters);

    bool HasStatisticTimeEvent(std::string_view eventName) const {
        return timeEventStatisticDict.find(eventName) != timeEventStatisticDict.end();
    }

  private:
    static double NowInMilliSecond();
    static const LoginModel* Login();
    static bool IsNewUser();
    // The event, or its "new_user_" form for a new player.
    static std::string UserEvent(std::string_view eventName);

    void CountVideoStart(const std::optional<std::string>& param);
    void CountActiveDay();
    // Takes the pending video callback out of its slot and calls it.
    void AnswerVideo(bool isEarned);
    void RefreshVideoAdState();
    void OnVideoAdCheck();
    void SwitchVideoAdCheck(bool on);
    bool PassesInterstitialGates() const;
    void ShareWith(std::string_view templateText, std::string_view inviteCode);
    template <class Record>
    void Relay(const QuorelCore::Payload& payload, uint32_t id, std::string_view name);

    std::map<std::string, double, std::less<>> timeEventStatisticDict;
};

}  // namespace ProjectApp
