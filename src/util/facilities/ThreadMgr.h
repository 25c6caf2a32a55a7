#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// Runs work off the main thread and hands work back to it. RunAsyncThread
// gives an action to the process's thread pool, at most maxThreads of this
// manager's actions running at once; RunMainThread queues an action, from
// any thread, for the manager's next per-frame step, at once or after a delay
// on the scaled clock. The manager is made on the main thread (its Instance).
class ThreadMgr : public BaseComponentMgr<ThreadMgr> {
  public:
    using Action = std::function<void()>;

    struct DelayedQueueItem {
        float time = 0;
        Action mainTreadAction;
    };

    static constexpr int32_t maxThreads = 8;

    ThreadMgr();

    // Blocks the caller (checking every 1 ms) while maxThreads actions run.
    void RunAsyncThread(Action action);
    void RunMainThread(Action action) { RunMainThread(0, std::move(action)); }
    // A negative wait makes the action due at once, with the delayed actions.
    void RunMainThread(float waitTime, Action action);

    // Actions handed to workers and not yet finished.
    int32_t UseThreads() const { return useThreads->load(); }

    void Update() override;

  private:
    using Counter = std::atomic<int32_t>;

    bool TryCountIn();
    static void RunAction(const Action& action, const std::shared_ptr<Counter>& count);
    float ScaledNow() const;
    void RunImmediateActions();
    void RunDelayedActions();

    // Shared with the workers: an action outlives the manager.
    std::shared_ptr<Counter> useThreads = std::make_shared<Counter>(0);
    std::mutex _actionsLock;
    std::vector<Action> _actions;
    std::vector<Action> _currentActions;
    std::mutex _delayedsLock;
    std::vector<DelayedQueueItem> _delayeds;
    std::vector<DelayedQueueItem> _currentDelayeds;

    // The scaled clock as of the last step, for delays asked on other threads.
    std::atomic<float> lastScaledTime{0};
    std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace QuorelCore
