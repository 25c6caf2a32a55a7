/*
 * Turns a play position in seconds into a loop index and a fraction of that loop, has the derived
 * core write the value through ApplyLoop, and fires the callbacks that the move crosses. Forward
 * play goes through MoveTo, which takes the start values on its first call; going back is left to
 * RewindTo. Any callback may kill the tween, so `killed` is read again after them before more
 * state is touched.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/time/CallbackGuard.h"

namespace Tween {
namespace {

// Float time sums land a hair short of a loop's end; this much counts as there.
constexpr double kTimeEpsilon = 1e-9;
// A huge step over tiny loops fires at most this many step callbacks.
constexpr int kMaxLoopsPerMove = 1000;

}  // namespace

void TweenCore::Fire(const Action& action) {
    if (action) {
        Engine::CallbackGuard::Run(action);
    }
}

// Divides by `duration`, so callers rule out zero first. In doubles 0.3 / 0.1 gives
// 2.9999999999999996, which the epsilon lifts to 3 loops. The 2.0e9 cap keeps the cast within int.
int TweenCore::LoopsCompletedAt(double to) const {
    auto done = static_cast<int>(std::min(std::floor(to / duration + kTimeEpsilon), 2.0e9));
    return loops > 0 ? std::min(done, loops) : done;
}

void TweenCore::MoveTo(double to, bool fire) {
    if (!initialised) {
        // First: a speed-based tween learns its duration here.
        initialised = true;
        Startup();
        if (killed) {
            return;
        }
    }
    // Read after Startup, which may have changed the duration.
    const double full = FullDuration();
    if (loops > 0 && to >= full - kTimeEpsilon) {
        to = full;
    }
    to = std::clamp(to, 0.0, full);
    if (fire && !started) {
        started = true;
        Fire(onStart);
        if (killed) {
            return;
        }
    }
    // After a rewind only onUpdate is reported, with no step or completion callbacks.
    if (to < position) {
        RewindTo(to);
        if (fire) {
            Fire(onUpdate);
        }
        return;
    }
    if (duration <= 0) {
        MoveInstant(fire);
        return;
    }
    const int target = LoopsCompletedAt(to);
    int crossed = 0;
    // Plays the end of each loop passed, but leaves the last loop of a finite tween to the code
    // below. With three loops of 1 s, a move from 0.5 to 2.25 ends loops 0 and 1 here, then writes
    // loop 2 at 0.25.
    while (completedLoops < target && !(loops > 0 && completedLoops + 1 >= loops)) {
        ApplyLoop(completedLoops, 1.0, fire);
        if (killed) {
            return;
        }
        ++completedLoops;
        if (fire) {
            Fire(onStepComplete);
            if (killed) {
                return;
            }
        }
        if (++crossed >= kMaxLoopsPerMove) {
            completedLoops = target;
        }
    }
    const bool finished = loops > 0 && target >= loops;
    const double fraction = finished ? 1.0 : (to - completedLoops * duration) / duration;
    ApplyLoop(completedLoops, std::clamp(fraction, 0.0, 1.0), fire);
    if (killed) {
        return;
    }
    position = to;
    if (fire) {
        Fire(onUpdate);
        if (killed) {
            return;
        }
    }
    // Moving to the end again while already complete must not repeat the completion callbacks.
    if (finished && !complete) {
        completedLoops = loops;
        complete = true;
        if (fire) {
            Fire(onStepComplete);
            if (!killed) {
                Fire(onComplete);
            }
        }
    }
}

void TweenCore::MoveInstant(bool fire) {
    ApplyLoop(0, 1.0, fire);
    if (killed || complete) {
        return;
    }
    completedLoops = 1;
    complete = true;
    if (fire) {
        for (const Action* action : {&onUpdate, &onStepComplete, &onComplete}) {
            Fire(*action);
            if (killed) {
                return;
            }
        }
    }
}

void TweenCore::RewindTo(double to) {
    complete = false;
    completedLoops = duration > 0 ? LoopsCompletedAt(to) : 0;
    if (loops > 0) {
        // The very end belongs to the last loop: three loops of 1 s at 3 s give loop 2 at fraction
        // 1, not a fourth loop.
        completedLoops = std::min(completedLoops, loops - 1);
    }
    const double fraction = duration > 0 ? (to - completedLoops * duration) / duration : 0.0;
    ApplyLoop(completedLoops, std::clamp(fraction, 0.0, 1.0), false);
    position = to;
}

// Leaves `generation` alone, since handles compare against it. Clearing the callbacks also frees
// whatever they captured.
void TweenCore::ResetForReuse() {
    delay = 0;
    duration = 0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    overshoot = kDefaultOvershoot;
    ignoreTimeScale = false;
    autoKill = true;
    id = 0;
    hasId = false;
    target = nullptr;
    link.Reset();
    linked = false;
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    active = false;
    killed = false;
    playing = true;
    initialised = false;
    started = false;
    complete = false;
    completing = false;
    delayElapsed = 0;
    position = 0;
    completedLoops = 0;
    bornFrame = 0;
    parent = nullptr;
}

}  // namespace Tween
