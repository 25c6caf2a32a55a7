#include "core/timer/WaitForThreadedTask.h"

#include <utility>

#include "core/timer/GuardedCall.h"

namespace QuorelCore {

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> action, ThreadPriority priority)
    : m_state(std::make_shared<State>()), m_priority(priority) {
    std::thread worker([state = m_state, action = std::move(action)] { Work(state, action); });
    thread = worker.get_id();
    // Detached: the worker must not keep the process alive, nor block the
    // main thread when the wait object goes.
    worker.detach();
}

void WaitForThreadedTask::Work(const std::shared_ptr<State>& state,
                               const std::function<void()>& action) {
    CallLoggingFailure(action);
    state->isRunning.store(false, std::memory_order_release);
}

}  // namespace QuorelCore
