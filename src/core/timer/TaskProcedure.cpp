#include "core/timer/TaskProcedure.h"

#include "core/timer/TaskSequence.h"
#include "core/timer/TimerUtil.h"

namespace QuorelCore {

void TaskProcedure::InvokeComplete() {
    // Our own copy: the completion may clear or cancel the sequence, which
    // empties this procedure while it runs.
    const Action complete = onComplete;
    if (complete) {
        complete();
    }
}

void TaskProcedure::DelayInvokeComplete(float seconds) {
    if (SimpleTimer* timer = TimerUtil::Simple()) {
        timer->AddTimer(seconds,
                        Action::Of<&TaskProcedure::InvokeComplete>(this, weak_from_this()));
    }
}

void TaskProcedure::Dispose() {
    taskSequence = nullptr;
    onTaskFunc = nullptr;
    onComplete = nullptr;
}

void TaskProcedure::StartNextStep() {
    if (taskSequence != nullptr) {
        taskSequence->StartStepAfter(*this);
    }
}

}  // namespace QuorelCore
