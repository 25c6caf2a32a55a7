#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "util/facilities/task/TaskListItem.h"

namespace QuorelCore {

// A task item made of child items, run one after another or side by side.
// It succeeds when every child has succeeded and fails at the first child
// that fails; the children it has not finished are then left alone.
class TaskList : public TaskListItem {
  public:
    enum class ActionsExecutionMode : int32_t { RunInSequence = 0, RunInParallel = 1 };

    explicit TaskList(ActionsExecutionMode mode) : executionMode(mode) {}

    void AddTask(std::shared_ptr<TaskListItem> item) { actions.push_back(std::move(item)); }

    // The children's average; a list without children reports its own
    // progress (0, and 1 once it has succeeded).
    float Progress() const override;

    std::vector<std::shared_ptr<TaskListItem>> actions;
    ActionsExecutionMode executionMode;

  protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnReset() override;

  private:
    void UpdateSequence();
    void UpdateParallel();
    bool IsFinished(int32_t index) const;

    // Children that succeeded (parallel mode).
    std::vector<int32_t> finishedIndeces;
    // The child being run (sequence mode).
    int32_t mCurIndex = 0;
};

}  // namespace QuorelCore
