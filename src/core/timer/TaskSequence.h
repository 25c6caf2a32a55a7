#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "core/timer/Action.h"
#include "core/timer/TaskProcedure.h"

namespace QuorelCore {

// A chain of asynchronous steps: each step runs when the one before it
// completes, and onFinish runs after the last. A step that completes inside
// its own function starts the next one inside that call, so steps that
// complete at once all run within Run. Delays are SimpleTimer schedules on
// TimerUtil::Simple. A cancelled sequence never runs again.
//
// The module that builds a sequence owns it. When the sequence goes, its
// steps are disposed and whatever it still has scheduled (completions,
// delayed steps, a delayed Run) does nothing when it falls due. Failures in steps are not
// caught: they reach whoever started the step. Main thread only.
class TaskSequence {
  public:
    using TaskFunc = TaskProcedure::TaskFunc;

    TaskSequence() : TaskSequence(Action()) {}
    explicit TaskSequence(Action finish);
    ~TaskSequence();
    TaskSequence(const TaskSequence&) = delete;
    TaskSequence& operator=(const TaskSequence&) = delete;

    TaskSequence& Add(TaskFunc func);
    // Only when the flag is true (a bool exactly, so that a delay never
    // reads as a flag).
    template <std::same_as<bool> Flag>
    TaskSequence& Add(Flag flag, TaskFunc func) {
        return flag ? Add(std::move(func)) : *this;
    }
    // One step with the function the flag selects.
    template <std::same_as<bool> Flag>
    TaskSequence& Add(Flag flag, TaskFunc ifTrue, TaskFunc ifFalse) {
        return Add(flag ? std::move(ifTrue) : std::move(ifFalse));
    }
    // A step that, when started, runs `func` after `delay` seconds; `func`
    // completes the step itself.
    TaskSequence& Add(float delay, TaskFunc func);
    // A step that only waits `delay` seconds.
    TaskSequence& AddDelay(float delay);

    // Starts the first step; null when cancelled. An empty sequence runs
    // nothing, not even onFinish.
    TaskSequence* Run();
    // Schedules Run after `delay` seconds (one schedule per sequence, so a
    // second delayed Run moves the first).
    TaskSequence* Run(float delay);
    // Drops onFinish and empties and drops every step.
    TaskSequence& Clear();
    TaskSequence& Cancel();

    std::vector<std::shared_ptr<TaskProcedure>> taskList;
    Action onFinish;
    bool isCancel = false;

  private:
    friend class TaskProcedure;

    void StartStep(size_t index);
    void StartStepAfter(const TaskProcedure& step);
    void RunFromTimer() { Run(); }
    void DisposeSteps();

    // Expires when the sequence goes; guards what it has scheduled.
    std::shared_ptr<const bool> m_life;
};

}  // namespace QuorelCore
