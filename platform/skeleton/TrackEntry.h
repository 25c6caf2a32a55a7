#pragma once

#include <functional>
#include <memory>
#include <string>

#include "skeleton/SkeletonData.h"

namespace Skeleton {

struct TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;
using TrackListener = std::function<void(TrackEntry&)>;
using EventListener = std::function<void(TrackEntry&, const EventInfo&)>;

// One animation played on one track of an AnimationState: set at once, or
// queued behind the one before it. Shared, so a caller may keep it after
// the state has moved on (it then reads as ended).
struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    // The animation's data (owned by the skeleton component's data).
    const AnimationInfo* animation = nullptr;
    // Length of one loop, seconds.
    float animationEnd = 0;
    bool loop = false;
    // Seconds played on this entry (scaled by both time scales).
    float trackTime = 0;
    float timeScale = 1;
    // Queued: starts when the entry before it has played this long.
    float delay = 0;
    bool started = false;
    bool ended = false;
    int completedLoops = 0;

    // Per-entry listeners, run after the state's own.
    TrackListener onStart;
    TrackListener onComplete;
    TrackListener onEnd;
    EventListener onEvent;

    // Complete once at least one loop has played (a non-looping entry stays
    // on its last pose afterwards until replaced or cleared).
    bool IsComplete() const { return completedLoops > 0; }
};

}  // namespace Skeleton
