#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/mgr/BaseMgr.h"

namespace ProjectApp {

// The game's facade of the native services. So far its analytics events: plain events and timed
// events measured in milliseconds of the local clock; the advert, banner and sharing members come
// with the native bridge. Main thread only.
class ChannelMgr : public QuorelCore::BaseMgr<ChannelMgr> {
  public:
    using VideoCallback = std::function<void(bool isEarned)>;

    // A rewarded video on the placement "INDEX_REWARD"; the tag is only a statistics parameter.
    // No advert service is attached yet, so no video is ever ready: the translated tip asks the
    // player to try again and the callback gets false at once.
    void ShowMMVideoAd(const VideoCallback& callback, const std::optional<std::string>& tag);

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

    // The native app-events call: name, value to sum, parameters as JSON text.
    using FBEventSink = std::function<void(std::string_view name, double valueToSum,
                                           const std::string& parameters)>;
    // Reaches whatever native side has been attached (tests attach a recorder); with none
    // attached it goes nowhere, as the bridge's own app-events call comes with the bridge.
    void SendFBEvent(std::string_view name, double valueToSum, const std::string& parameters) {
        if (m_fbEventSink) {
            m_fbEventSink(name, valueToSum, parameters);
        }
    }
    void SetFBEventSink(FBEventSink sink) { m_fbEventSink = std::move(sink); }

    bool HasStatisticTimeEvent(std::string_view eventName) const {
        return timeEventStatisticDict.find(eventName) != timeEventStatisticDict.end();
    }

  private:
    static double NowInMilliSecond();

    std::map<std::string, double, std::less<>> timeEventStatisticDict;
    FBEventSink m_fbEventSink;
};

}  // namespace ProjectApp
