#include "core/timer/TimerTask.h"

#include "core/timer/Timer.h"

namespace QuorelCore {

void TimerTask::SetActive(bool active) {
    if (active == isActive) {
        return;
    }
    isActive = active;
    if (active && !isFrameUpdate) {
        // A task switched off and on waits a full interval again.
        if (Timer* owner = timer.Get()) {
            time = owner->GetTriggerTime(interval);
        }
    }
}

void TimerTask::Dispose() {
    if (Timer* owner = timer.Get()) {
        owner->RemoveTimer(this);
    }
}

}  // namespace QuorelCore
