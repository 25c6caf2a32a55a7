#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

class Timer;

// The handle of one Timer entry. The module that created it keeps the handle
// (a shared pointer, null when there is none) and ends the task with Dispose;
// only the owning timer writes the fields.
class TimerTask {
  public:
    using CallBack = std::function<void(TimerTask&)>;
    using Args = std::vector<Payload>;

    // Switches the task off or on. Switching on a timed task re-arms it to a
    // full interval from now; the same flag again changes nothing.
    void SetActive(bool active);
    // Removes the task from its timer (nothing when the timer has gone).
    void Dispose();

    // The owning timer; reads null once it is destroyed.
    Engine::Ref<Timer> timer;
    // Firings left: 1 one-shot, n repeat, -1 (Timer::INFINITE_LOOP) forever.
    int32_t repeatCount = 1;
    float interval = 0;
    CallBack onCallBack;
    // Kept for the callback; the timer never reads it.
    Args args;
    // Next due time on the owning timer's clock.
    float time = 0;
    bool isActive = true;
    // Fires every pass, ignoring time and interval.
    bool isFrameUpdate = false;
};

using TimerTaskPtr = std::shared_ptr<TimerTask>;

}  // namespace QuorelCore
