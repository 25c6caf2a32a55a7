#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/MathTypes.h"

namespace ProjectApp {

// What the shared windows ask of the layers above them, filled by the start-up. Left empty, a
// video is never ready (the callback gets false at once) and the chest position goes nowhere.
struct SharedWindowSeams {
    using VideoAnswer = std::function<void(bool isEarned)>;
    // Shows a rewarded video; the answer runs once, true only when the reward was earned. The tag
    // is the statistics parameter (or none).
    using ShowRewardedVideo =
        std::function<void(VideoAnswer answer, const std::optional<std::string>& tag)>;
    using StoreChestPos = std::function<void(Engine::Vector2 rootPos)>;

    static inline ShowRewardedVideo showRewardedVideo;
    // Where reward flights out of the reward window start.
    static inline StoreChestPos storeCongratulationChestPos;

    static void ShowVideo(const VideoAnswer& answer, const std::optional<std::string>& tag);
    static void StoreChestPosition(Engine::Vector2 rootPos);
};

}  // namespace ProjectApp
