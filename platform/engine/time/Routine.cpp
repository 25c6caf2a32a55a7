/*
 * Passes control between a parent routine, the child it awaits and the runner: waits are recorded
 * in the shared RoutineState, which a child takes over from its parent when awaited.
 */
#include "engine/time/Routine.h"

#include "engine/time/Runtime.h"

namespace Engine {
namespace RoutineDetail {

std::coroutine_handle<> FinalAwaiter::await_suspend(Routine::Handle h) noexcept {
    Routine::promise_type& promise = h.promise();
    if (promise.continuation) {
        SetCurrent(promise.state, promise.continuation);
        // Returning the handle resumes the parent by symmetric transfer, so long chains of awaits
        // don't deepen the stack.
        return promise.continuation;
    }
    MarkDone(promise.state);
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    BeginWait(h.promise().state, wait);
}

std::coroutine_handle<> NestedAwaiter::await_suspend(Routine::Handle parent) noexcept {
    Routine::Handle inner = child.Get();
    inner.promise().state = parent.promise().state;
    inner.promise().continuation = parent;
    // From here the runner must resume the child, since it is the one that suspends at the next
    // wait.
    SetCurrent(parent.promise().state, inner);
    return inner;
}

void NestedAwaiter::await_resume() {
    if (std::exception_ptr failure = child.Get().promise().exception) {
        std::rethrow_exception(failure);
    }
}

}  // namespace RoutineDetail

bool RoutineHandle::Running() const {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->Routines().IsRunning(id_);
}

}  // namespace Engine
