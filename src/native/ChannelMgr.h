#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bus/Payload.h"
#include "core/mgr/BaseMgr.h"
#include "util/json/JsonFwd.h"

namespace ProjectApp {

// The game's facade of the native services: analytics events (plain, parameter, valued, timed in
// milliseconds of the local clock, and app events) and the relay of error reports to the host.
// The advert, banner and sharing members come with the advert facade. Main thread only.
class ChannelMgr : public QuorelCore::BaseMgr<ChannelMgr> {
  public:
    using VideoCallback = std::function<void(bool isEarned)>;

    // A rewarded video on the placement "INDEX_REWARD"; the tag is only a statistics parameter.
    // No advert service is attached yet, so no video is ever ready: the translated tip asks the
    // player to try again and the callback gets false at once.
    void ShowMMVideoAd(const VideoCallback& callback, const std::optional<std::string>& tag);
    // The game-back interstitial through its gating. No advert service is attached yet, so the
    // gating always refuses: the callback gets false at once.
    void ShowMMGameBackInterstitialAd(const VideoCallback& callback);
    // The bottom banner is requested; only ShowMMBanner and HideMMBanner change it.
    static inline bool isShowBanner = false;
    void ShowMMBanner();
    void HideMMBanner();

    // Registers the error-report relay first among the facade's listeners.
    void Init() override;
    // Hands one error report's text to the bridge's reportError, unchanged; errors logged while
    // doing so are not reported again.
    void ReportError(const QuorelCore::Payload& payload);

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
    // Reports the stored install channel as a user state when there is one.
    void StatisticSdkChannel();

    // Reports the install referrer to the game server after a login. The report and its
    // request come with the advert facade; until then there is nothing to report.
    void SendAdwords() {}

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

    std::map<std::string, double, std::less<>> timeEventStatisticDict;
};

}  // namespace ProjectApp
