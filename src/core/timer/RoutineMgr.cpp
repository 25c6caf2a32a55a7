/*
 * Builds frame and condition waits as coroutines that run an action when the wait is over, and
 * stops the running ones when the component is destroyed.
 */
#include "core/timer/RoutineMgr.h"

#include <utility>

#include "engine/time/Wait.h"

namespace QuorelCore {

void RoutineMgr::WaitForFrames(int32_t frames, Action action) {
    StartRoutine(CountFrames(frames, std::move(action)));
}

Engine::Routine RoutineMgr::CountFrames(int32_t frames, Action action) {
    for (int32_t i = 0;; ++i) {
        // Tested before waiting, so 0 frames never suspends; with 2, the action runs at i = 2,
        // after two waits.
        if (i >= frames) {
            action();
            co_return;
        }
        co_await Engine::Wait::NextFrame{};
    }
}

Engine::Routine RoutineMgr::StartJobUntil(Predicate predicate, Action action) {
    co_await Engine::Wait::Until{std::move(predicate)};
    if (action) {
        action();
    }
}

Engine::Routine RoutineMgr::StartJobUntil(Predicate predicate, ValueAction action, Payload value) {
    co_await Engine::Wait::Until{std::move(predicate)};
    if (action) {
        action(value);
    }
}

void RoutineMgr::OnDestroy() {
    BaseComponentMgr<RoutineMgr>::OnDestroy();
    StopAllRoutines();
}

}  // namespace QuorelCore
