/*
 * Forwards calls from the shared windows to handlers held in static members, with a fallback for
 * an empty handler.
 */
#include "presentation/windows/SharedWindowSeams.h"

#include "util/log/LogUtil.h"

namespace ProjectApp {

void SharedWindowSeams::ShowVideo(const VideoAnswer& answer,
                                  const std::optional<std::string>& tag) {
    if (showRewardedVideo) {
        showRewardedVideo(answer, tag);
        return;
    }
    LogUtil::LogWarning("[SharedWindowSeams]No Rewarded Video Service");
    // Checked because calling an empty std::function throws std::bad_function_call.
    if (answer) {
        answer(false);
    }
}

void SharedWindowSeams::StoreChestPosition(Engine::Vector2 rootPos) {
    if (storeCongratulationChestPos) {
        storeCongratulationChestPos(rootPos);
    }
}

}  // namespace ProjectApp
