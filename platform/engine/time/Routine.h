#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/time/Wait.h"

namespace Engine {

struct RoutineState;

// One wait of a running routine, as the runner records it.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Predicate };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    // Predicate waits: keep waiting while test(arg) != invert.
    bool (*test)(const void*) = nullptr;
    const void* arg = nullptr;
    bool invert = false;

    bool KeepWaiting() const { return test(arg) != invert; }
};

namespace RoutineDetail {
// Implemented by the RoutineRunner.
void BeginWait(RoutineState* state, const RoutineWait& wait);
void SetCurrent(RoutineState* state, std::coroutine_handle<> current);
void MarkDone(RoutineState* state);
}  // namespace RoutineDetail

// A resumable routine: a coroutine function returning Routine.
//
//   Engine::Routine Blink(Light* light) {
//       while (true) {
//           light->Toggle();
//           co_await Engine::Wait::Seconds{0.5f};
//       }
//   }
//   component->StartRoutine(Blink(light));
//
// A routine does nothing until started (Component::StartRoutine) or awaited by
// another routine. Its frame is destroyed, never resumed again, when it is
// stopped or its component goes. Mind the usual coroutine rule: arguments
// taken by reference and lambda captures must outlive the routine (prefer
// member functions and arguments by value). An exception that leaves a
// started routine is logged and ends that routine.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the frame over (to the runner).
    Handle Release() { return std::exchange(handle_, {}); }
    Handle Get() const { return handle_; }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

namespace RoutineDetail {

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const {
        return wait.kind == RoutineWait::Kind::Predicate && !wait.KeepWaiting();
    }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

template <class P>
struct PredicateAwaiter {
    P holder;  // keeps the predicate alive for the wait
    bool invert;
    bool await_ready() const { return Test(&holder) == invert; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
    static bool Test(const void* p) { return static_cast<const P*>(p)->predicate(); }
};

template <class W>
struct ObjectAwaiter {
    W* object;
    bool await_ready() const { return !object->KeepWaiting(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
    static bool Test(const void* p) { return static_cast<W*>(const_cast<void*>(p))->KeepWaiting(); }
};

struct NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume();
};

}  // namespace RoutineDetail

struct Routine::promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    RoutineDetail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { exception = std::current_exception(); }

    RoutineDetail::WaitAwaiter await_transform(Wait::NextFrame) const {
        return {{RoutineWait::Kind::NextFrame}};
    }
    RoutineDetail::WaitAwaiter await_transform(Wait::EndOfFrame) const {
        return {{RoutineWait::Kind::EndOfFrame}};
    }
    RoutineDetail::WaitAwaiter await_transform(Wait::FixedStep) const {
        return {{RoutineWait::Kind::FixedStep}};
    }
    RoutineDetail::WaitAwaiter await_transform(Wait::Seconds w) const {
        return {{RoutineWait::Kind::Seconds, w.seconds}};
    }
    RoutineDetail::WaitAwaiter await_transform(Wait::RealSeconds w) const {
        return {{RoutineWait::Kind::RealSeconds, w.seconds}};
    }
    RoutineDetail::PredicateAwaiter<Wait::Until> await_transform(Wait::Until w) const {
        return {std::move(w), true};
    }
    RoutineDetail::PredicateAwaiter<Wait::While> await_transform(Wait::While w) const {
        return {std::move(w), false};
    }
    RoutineDetail::NestedAwaiter await_transform(Routine&& child) const {
        return {std::move(child)};
    }
    template <WaitObject W>
    RoutineDetail::ObjectAwaiter<std::remove_reference_t<W>> await_transform(W&& object) const {
        return {&object};
    }
};

// Names a started routine. Empty (id 0) when the start was refused.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Whether the routine is still running (not finished, not stopped).
    bool Running() const;
    // So that a routine can wait for another: co_await handle.
    bool KeepWaiting() const { return Running(); }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

  private:
    std::uint64_t id_ = 0;
};

template <class P>
void RoutineDetail::PredicateAwaiter<P>::await_suspend(Routine::Handle h) const {
    RoutineWait wait{RoutineWait::Kind::Predicate, 0, &Test, &holder, invert};
    RoutineDetail::BeginWait(h.promise().state, wait);
}

template <class W>
void RoutineDetail::ObjectAwaiter<W>::await_suspend(Routine::Handle h) const {
    RoutineWait wait{RoutineWait::Kind::Predicate, 0, &Test, object, false};
    RoutineDetail::BeginWait(h.promise().state, wait);
}

}  // namespace Engine
