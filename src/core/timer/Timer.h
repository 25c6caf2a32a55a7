#pragma once

#include <cstdint>
#include <vector>

#include "core/timer/BaseTimer.h"
#include "core/timer/TimerTask.h"

namespace QuorelCore {

// A timer component of task handles: one-shot, repeat n times, repeat forever
// or every frame. Without SetTimer it has no clock: only its every-frame tasks
// fire. Callbacks are not guarded: a failing one ends the frame's pass, and
// the due tasks after it fire in the next pass. Main thread only.
class Timer : public BaseTimer {
  public:
    static constexpr int32_t INFINITE_LOOP = -1;
    using CallBack = TimerTask::CallBack;
    using Args = TimerTask::Args;

    Timer() : BaseTimer(TimerTimeType::Null) {}

    // Clock + interval.
    float GetTriggerTime(float interval) const { return GetTime() + interval; }

    // Each creating operation returns the new handle. A timed task whose
    // interval is 0 or less is not stored: its callback runs once, at once.
    TimerTaskPtr AddTimer(float interval, CallBack callBack, Args args = {});
    TimerTaskPtr AddRepeatTimer(int32_t count, float interval, CallBack callBack, Args args = {});
    TimerTaskPtr AddLoopTimer(float interval, CallBack callBack, Args args = {});
    TimerTaskPtr AddFrameUpdateTimer(CallBack callBack, Args args = {});
    // The common entry of the four above; a null task is ignored.
    void AddTimer(const TimerTaskPtr& task);

    // A null task or one this timer does not hold is ignored.
    void RemoveTimer(const TimerTask* task);
    void RemoveTimer(const TimerTaskPtr& task) { RemoveTimer(task.get()); }
    // From a callback, this also ends the running pass.
    void ClearAll();

    void Update() override;
    void OnDestroy() override;

    // The tasks in the order they were added.
    std::vector<TimerTaskPtr> timerTaskList;
    // This pass's due tasks; kept between passes so that its storage is reused.
    std::vector<TimerTaskPtr> timerTaskTriggers;

  private:
    TimerTaskPtr MakeTask(int32_t count, float interval, CallBack callBack, Args args);
    void CollectDueTasks();
    void FireDueTasks();
    // The count and re-arm rule of one firing, applied before its callback.
    void SpendFiring(TimerTask& task);
};

}  // namespace QuorelCore
