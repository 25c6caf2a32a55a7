#include "core/timer/Timer.h"

#include <algorithm>
#include <utility>

namespace QuorelCore {

TimerTaskPtr Timer::MakeTask(int32_t count, float interval, CallBack callBack, Args args) {
    auto task = std::make_shared<TimerTask>();
    task->timer = this;
    task->repeatCount = count;
    task->interval = interval;
    task->onCallBack = std::move(callBack);
    task->args = std::move(args);
    task->time = GetTriggerTime(interval);
    return task;
}

TimerTaskPtr Timer::AddTimer(float interval, CallBack callBack, Args args) {
    return AddRepeatTimer(1, interval, std::move(callBack), std::move(args));
}

TimerTaskPtr Timer::AddRepeatTimer(int32_t count, float interval, CallBack callBack, Args args) {
    TimerTaskPtr task = MakeTask(count, interval, std::move(callBack), std::move(args));
    AddTimer(task);
    return task;
}

TimerTaskPtr Timer::AddLoopTimer(float interval, CallBack callBack, Args args) {
    return AddRepeatTimer(INFINITE_LOOP, interval, std::move(callBack), std::move(args));
}

TimerTaskPtr Timer::AddFrameUpdateTimer(CallBack callBack, Args args) {
    TimerTaskPtr task = MakeTask(INFINITE_LOOP, 0, std::move(callBack), std::move(args));
    task->isFrameUpdate = true;
    task->time = 0;
    AddTimer(task);
    return task;
}

void Timer::AddTimer(const TimerTaskPtr& task) {
    if (!task) {
        return;
    }
    if (!task->isFrameUpdate && task->interval <= 0) {
        // Due at once, whatever its count: it runs here and is never stored.
        task->onCallBack(*task);
        return;
    }
    timerTaskList.push_back(task);
}

void Timer::RemoveTimer(const TimerTask* task) {
    auto found = std::find_if(timerTaskList.begin(), timerTaskList.end(),
                              [task](const TimerTaskPtr& held) { return held.get() == task; });
    if (task != nullptr && found != timerTaskList.end()) {
        timerTaskList.erase(found);
    }
}

void Timer::ClearAll() {
    timerTaskList.clear();
    timerTaskTriggers.clear();
}

void Timer::Update() {
    if (timerTaskList.empty()) {
        return;
    }
    CollectDueTasks();
    FireDueTasks();
}

void Timer::OnDestroy() {
    ClearAll();
    timerTaskList.shrink_to_fit();
    timerTaskTriggers.shrink_to_fit();
}

// The pass's rules, in one place:
// - the due set is fixed before any callback runs, so a task that another
//   callback of the same pass disposes or switches off still fires in it,
//   and tasks added during the pass wait for the next one;
// - inactive tasks are skipped and keep their due times;
// - a task fires at most once per pass, however late;
// - the count is spent and the task re-armed (from the clock reading of this
//   pass, not from its old due time) before its callback runs, so a one-shot
//   task is gone when its callback runs and a loop disposed from its own
//   callback does not fire again;
// - ClearAll from a callback empties the due set, which ends the pass.
void Timer::CollectDueTasks() {
    timerTaskTriggers.clear();
    const float now = GetTime();
    for (const TimerTaskPtr& task : timerTaskList) {
        if (task->isActive && (task->isFrameUpdate || task->time <= now)) {
            timerTaskTriggers.push_back(task);
        }
    }
}

void Timer::FireDueTasks() {
    for (size_t i = 0; i < timerTaskTriggers.size(); ++i) {
        // Our own reference keeps the task and its callback alive should the
        // callback clear the lists or drop the caller's handle.
        TimerTaskPtr task = timerTaskTriggers[i];
        SpendFiring(*task);
        task->onCallBack(*task);
    }
    // Keeps the storage but not the handles, so that a disposed task is not
    // held on until the next pass.
    timerTaskTriggers.clear();
}

void Timer::SpendFiring(TimerTask& task) {
    if (task.repeatCount != INFINITE_LOOP) {
        --task.repeatCount;
        if (task.repeatCount == 0) {
            RemoveTimer(&task);
            return;
        }
    }
    if (!task.isFrameUpdate) {
        task.time = GetTriggerTime(task.interval);
    }
}

}  // namespace QuorelCore
