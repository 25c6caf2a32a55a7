/*
 * Implements the life cycle of a ticked job: a tick starts it, updates it or reports its end, and
 * EndAction fixes the result. Execute supplies those ticks from a routine, while a parent may call
 * Tick itself.
 */
#include "util/facilities/task/TaskListItem.h"

#include "core/timer/RoutineMgr.h"
#include "engine/time/Time.h"

namespace QuorelCore {

void TaskListItem::Execute(Payload owner, FinishedCallback callback) {
    onFinished = callback;
    SetProgress(0);
    if (isRunning()) {
        return;
    }
    if (RoutineMgr* runner = RoutineMgr::Instance()) {
        // The life token is taken as a weak pointer, so the routine does not keep the item alive.
        runner->StartRoutine(RunToEnd(this, life_, std::move(owner), std::move(callback)));
    }
}

TaskListItemStatus TaskListItem::Tick(const Payload& owner) {
    if (status_ == TaskListItemStatus::Running) {
        OnUpdate();
        // This tick returns the end itself, so nothing is left to report later.
        latch_ = false;
    } else if (latch_) {
        // The item ended since the last tick; this tick only reports it.
        latch_ = false;
    } else {
        Start(owner);
    }
    return status_;
}

void TaskListItem::Start(const Payload& owner) {
    mStartedTime = Engine::Time::ScaledTime();
    mOwnerSystem = owner;
    status_ = TaskListItemStatus::Running;
    OnExecute();
    // OnExecute may already have ended the item, in which case no update must follow.
    if (status_ == TaskListItemStatus::Running) {
        OnUpdate();
    }
}

void TaskListItem::EndAction(bool success) {
    if (status_ != TaskListItemStatus::Running) {
        OnForcedStop();
        return;
    }
    latch_ = true;
    // Result and progress are set before OnStop, so that hook sees the final state.
    status_ = success ? TaskListItemStatus::Success : TaskListItemStatus::Failure;
    SetProgress(success ? 1.0f : 0.0f);
    OnStop();
}

void TaskListItem::Reset() {
    status_ = TaskListItemStatus::None;
    OnReset();
}

float TaskListItem::ElapsedTime() const {
    return Engine::Time::ScaledTime() - mStartedTime;
}

Engine::Routine TaskListItem::RunToEnd(TaskListItem* item, std::weak_ptr<const void> life,
                                       Payload owner, FinishedCallback callback) {
    // Checked before each tick, since the item may be destroyed while the routine waits for a
    // frame.
    while (!life.expired()) {
        const TaskListItemStatus status = item->Tick(owner);
        if (status != TaskListItemStatus::Running) {
            if (callback) {
                callback(status == TaskListItemStatus::Success);
            }
            co_return;
        }
        co_await Engine::Wait::NextFrame{};
    }
}

}  // namespace QuorelCore
