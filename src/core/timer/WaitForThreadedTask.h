#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace QuorelCore {

// A wait object for a routine: runs one action on a background thread and
// keeps the routine waiting until the action has ended.
//
//   co_await WaitForThreadedTask(unpack, WaitForThreadedTask::ThreadPriority::AboveNormal);
//
// Everything the action wrote is visible to the routine once it resumes
// (isRunning is cleared with release and read with acquire ordering). A
// failing action is logged and still ends the wait: an exception leaving a
// thread would end the process. The worker never keeps the process alive;
// the object may go before its worker ends (the worker keeps what it shares).
class WaitForThreadedTask {
  public:
    enum class ThreadPriority : int32_t {
        Lowest = 0,
        BelowNormal = 1,
        Normal = 2,
        AboveNormal = 3,
        Highest = 4,
    };

    // Starts the worker at once. The platform runs every worker at one
    // priority, so `priority` is only kept for the caller to read.
    WaitForThreadedTask(std::function<void()> action, ThreadPriority priority);
    WaitForThreadedTask(const WaitForThreadedTask&) = delete;
    WaitForThreadedTask& operator=(const WaitForThreadedTask&) = delete;

    bool KeepWaiting() const { return m_state->isRunning.load(std::memory_order_acquire); }
    // Marks the wait finished. A worker cannot be stopped from outside while
    // its action runs; it ends when the action returns.
    void AbortThread() { m_state->isRunning.store(false, std::memory_order_release); }

    ThreadPriority Priority() const { return m_priority; }
    // The worker's id.
    std::thread::id thread;

  private:
    struct State {
        std::atomic<bool> isRunning{true};
    };
    static void Work(const std::shared_ptr<State>& state, const std::function<void()>& action);

    std::shared_ptr<State> m_state;
    ThreadPriority m_priority;
};

}  // namespace QuorelCore
