/*
 * Passes each frame's scaled and unscaled deltas to the scheduler, and clears its jobs when the
 * component is destroyed.
 */
#include "tween/SchedulerDriver.h"

#include "engine/time/Runtime.h"
#include "tween/Scheduler.h"

namespace Tween {

void SchedulerDriver::Update() {
    const Engine::TimeState& time = Engine::Runtime::Current()->Times();
    Scheduler::Instance().Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

void SchedulerDriver::OnDestroy() {
    Scheduler::Instance().Clear();
}

}  // namespace Tween
