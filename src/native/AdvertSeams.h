#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace ProjectApp {

// What the advert facade and the native-callback handlers ask of the features above the native
// bridge (the purchases, the money module, the puzzle's prop limits, the task counters and the
// user-session statistics); the composition root fills it. An empty seam answers as the feature
// being absent: not a VIP, nothing counted or recorded.
struct AdvertSeams {
    // The player holds the subscription that turns interstitials off.
    static inline std::function<bool()> isVIP;
    // The money module's counters of rewarded videos started.
    static inline std::function<void()> addNewVarietyVideo;
    static inline std::function<void()> addVideoCount;
    // The puzzle's count of videos watched for props.
    static inline std::function<void()> addPropUseCount;
    // The task counters the native answers feed (videos watched, shares made).
    static inline std::function<void(std::string_view taskKey, int32_t amount)> saveTaskOffset;
    // A user state of the session statistics.
    static inline std::function<void(std::string_view key, std::string_view value)> statisticState;

    static bool IsVIP() { return isVIP && isVIP(); }
    static void Run(const std::function<void()>& hook) {
        if (hook) {
            hook();
        }
    }
};

}  // namespace ProjectApp
