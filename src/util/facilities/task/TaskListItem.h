#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/bus/Payload.h"
#include "engine/time/Routine.h"

namespace QuorelCore {

enum class TaskListItemStatus : int32_t { None = 0, Running = 1, Success = 2, Failure = 3 };

// A job advanced by ticks, once per frame. A derived item starts its work in
// OnExecute, goes on in OnUpdate while running and ends itself with
// EndAction. Nothing is caught here: a hook or callback that throws passes to
// whoever ticked the item.
class TaskListItem {
  public:
    // Told whether the item succeeded.
    using FinishedCallback = std::function<void(bool success)>;

    virtual ~TaskListItem() = default;
    TaskListItem(const TaskListItem&) = delete;
    TaskListItem& operator=(const TaskListItem&) = delete;

    // Ticks the item to its end on a routine of the routine manager, one tick
    // per frame, then tells `callback` whether it succeeded. An item that is
    // already running keeps its routine (which still reports to the callback
    // it was started with); the new callback is only stored in onFinished.
    void Execute(Payload owner, FinishedCallback callback = {});

    // One step: goes on with a running item; else reports, once, an end that
    // happened since the last tick; else starts the item.
    TaskListItemStatus Tick(const Payload& owner);

    // Ends a running item; on any other item only OnForcedStop runs.
    void EndAction(bool success = true);

    // Status back to None, then OnReset. The latch stays as it is.
    void Reset();

    virtual float Progress() const { return progress_; }
    virtual void SetProgress(float progress) { progress_ = progress; }
    virtual std::string TaskName() const { return {}; }
    virtual std::string ErrInfo() const { return {}; }

    TaskListItemStatus Status() const { return status_; }
    bool isRunning() const { return status_ == TaskListItemStatus::Running; }
    // Scaled seconds since the item last started.
    float ElapsedTime() const;

    FinishedCallback onFinished;

  protected:
    TaskListItem() = default;

    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    virtual void OnReset() {}
    virtual void OnForcedStop() {}

    std::string mErr;
    Payload mOwnerSystem;
    float mStartedTime = 0;

  private:
    void Start(const Payload& owner);
    static Engine::Routine RunToEnd(TaskListItem* item, std::weak_ptr<const void> life,
                                    Payload owner, FinishedCallback callback);

    float progress_ = 0;
    // The item ended since its last tick.
    bool latch_ = false;
    TaskListItemStatus status_ = TaskListItemStatus::None;
    // Watched by the routine of Execute, which ends once the item is gone.
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace QuorelCore
