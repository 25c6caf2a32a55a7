/*
 * Start, and each later OnEnable, goes through Execute, which zeroes the clock and arms it; Update
 * then counts up and fires the task once. Disabling drops the elapsed time.
 */
#include "presentation/media/EffectTask.h"

#include "engine/time/Time.h"

namespace QuorelCore {

void EffectTask::Start() {
    started_ = true;
    Execute();
}

void EffectTask::OnEnable() {
    // The first enabling is followed by Start, which starts the timing.
    if (started_) {
        Execute();
    }
}

void EffectTask::Execute() {
    Reset();
    if (duration <= 0) {
        RunTask();
        return;
    }
    isTime = true;
}

void EffectTask::Reset() {
    isTime = false;
    currTime = 0;
}

void EffectTask::Update() {
    if (!isTime) {
        return;
    }
    currTime += Engine::Time::DeltaTime();
    if (currTime >= duration) {
        // Disarmed before the task runs, so a task that calls Execute to time another round is not
        // undone.
        isTime = false;
        RunTask();
    }
}

void EffectTask::OnDisable() {
    Reset();
}

void EffectTask::RunTask() {
    if (taskFunc) {
        taskFunc(GetSceneObject());
    }
}

}  // namespace QuorelCore
