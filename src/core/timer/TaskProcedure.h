#pragma once

#include <functional>
#include <memory>

#include "core/timer/Action.h"

namespace QuorelCore {

class TaskSequence;

// One step of a TaskSequence. The step's function receives its procedure and
// calls InvokeComplete when its work is done, which starts the next step (or
// runs the sequence's onFinish after the last one). A step that finishes
// later keeps its procedure with shared_from_this(). Main thread only.
class TaskProcedure : public std::enable_shared_from_this<TaskProcedure> {
  public:
    using TaskFunc = std::function<void(TaskProcedure&)>;

    TaskProcedure(TaskSequence* owner, TaskFunc func)
        : taskSequence(owner), onTaskFunc(std::move(func)) {}

    // Runs onComplete if it is set (nothing once disposed or cancelled).
    void InvokeComplete();
    // Schedules InvokeComplete on TimerUtil::Simple after `seconds`; one
    // action per procedure, so asking again moves it.
    void DelayInvokeComplete(float seconds);
    // Empties the owner, the function and the completion.
    void Dispose();

    // The owning sequence; null once disposed (a sequence disposes its steps
    // when it is cleared or goes).
    TaskSequence* taskSequence;
    TaskFunc onTaskFunc;
    // Set by TaskSequence::Run.
    Action onComplete;

  private:
    friend class TaskSequence;
    // The completion of every step but the last.
    void StartNextStep();
};

}  // namespace QuorelCore
