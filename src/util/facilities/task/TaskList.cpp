/*
 * Drives child items from the list's own tick, which reaches OnUpdate through the base class.
 * Sequence mode resumes at mCurIndex, while parallel mode ticks each child whose index is not in
 * finishedIndeces. Both pass the list's owner down and end the list through EndAction.
 */
#include "util/facilities/task/TaskList.h"

#include <algorithm>

namespace QuorelCore {
namespace {

void Tell(TaskListItem& child, bool success) {
    if (child.onFinished) {
        child.onFinished(success);
    }
}

}  // namespace

// Children weigh the same whatever their length: one at 1.0 and one at 0.5 give 0.75.
float TaskList::Progress() const {
    if (actions.empty()) {
        return TaskListItem::Progress();
    }
    float sum = 0;
    for (const auto& child : actions) {
        sum += child->Progress();
    }
    return sum / static_cast<float>(actions.size());
}

void TaskList::OnExecute() {
    mCurIndex = 0;
    finishedIndeces.clear();
    SetProgress(0);
}

void TaskList::OnUpdate() {
    if (actions.empty()) {
        EndAction(true);
    } else if (executionMode == ActionsExecutionMode::RunInSequence) {
        UpdateSequence();
    } else {
        UpdateParallel();
    }
}

// Children that end at once all run within one tick.
void TaskList::UpdateSequence() {
    for (auto index = static_cast<std::size_t>(mCurIndex); index < actions.size(); ++index) {
        // Held, so that a callback emptying the list cannot free it under us.
        const std::shared_ptr<TaskListItem> held = actions[index];
        TaskListItem& child = *held;
        const TaskListItemStatus status = child.Tick(mOwnerSystem);
        if (status == TaskListItemStatus::Running) {
            // Remembered so that the next tick resumes at this child instead of ticking the
            // earlier ones again.
            mCurIndex = static_cast<int32_t>(index);
            return;
        }
        if (status == TaskListItemStatus::Failure) {
            // The list ends before the child's callback runs, so the callback already sees the
            // list as failed.
            EndAction(false);
            Tell(child, false);
            return;
        }
        Tell(child, true);
    }
    EndAction(true);
}

void TaskList::UpdateParallel() {
    for (std::size_t index = 0; index < actions.size(); ++index) {
        // A finished child must be skipped, because ticking an ended item can start it over.
        if (IsFinished(static_cast<int32_t>(index))) {
            continue;
        }
        const std::shared_ptr<TaskListItem> held = actions[index];
        TaskListItem& child = *held;
        const TaskListItemStatus status = child.Tick(mOwnerSystem);
        if (status == TaskListItemStatus::Success) {
            finishedIndeces.push_back(static_cast<int32_t>(index));
            Tell(child, true);
        } else if (status == TaskListItemStatus::Failure) {
            mErr = child.ErrInfo();
            EndAction(false);
            Tell(child, false);
            return;
        }
    }
    // Tested after the loop, so the list ends in the same tick as its last child.
    if (finishedIndeces.size() == actions.size()) {
        EndAction(true);
    }
}

bool TaskList::IsFinished(int32_t index) const {
    return std::find(finishedIndeces.begin(), finishedIndeces.end(), index) !=
           finishedIndeces.end();
}

void TaskList::OnReset() {
    for (const auto& child : actions) {
        child->Reset();
    }
    mCurIndex = 0;
    finishedIndeces.clear();
}

}  // namespace QuorelCore
