/*
 * Inserts each event by binary search, so the list is always sorted; events at equal times stay in
 * the order they were added.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace Engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(at, std::move(event));
}

}  // namespace Engine
