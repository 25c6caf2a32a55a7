/*
 * Keeps a list of started routines and resumes them when the wait they last recorded falls due.
 * Start runs a routine up to its first wait; BeginWait stamps the frame, step count or deadline
 * into its RoutineState, and the ResumeDue pass of each phase compares those stamps through IsDue.
 * Stopping only flags a routine that is on the stack, and Resume destroys it after it suspends.
 * Finished states stay listed until Compact runs after the outermost pass.
 */
#include "engine/time/RoutineRunner.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/time/CallbackGuard.h"
#include "engine/time/Runtime.h"

namespace Engine {
namespace {

// Reads the clock afresh, so real-time deadlines also count time spent inside the current frame.
double RealtimeOf(Runtime& runtime) {
    return runtime.GetClock().Now() - runtime.Times().StartReading();
}

}  // namespace

namespace RoutineDetail {

void BeginWait(RoutineState* state, const RoutineWait& wait) {
    Runtime& runtime = *state->runtime;
    // A predicate wait holds a raw pointer to the awaiter inside the coroutine frame, or to the
    // awaited object, so it may be tested only while that frame is alive.
    state->wait = wait;
    state->waitFrame = runtime.FrameCount();
    // Begun in frame 10 before the end-of-frame phase, the wait is due in frame 10; begun in or
    // after that phase, in frame 11, so a loop of EndOfFrame waits runs once per frame.
    state->targetFrame = runtime.FrameCount() + (runtime.PastEndOfFrame() ? 1 : 0);
    state->waitFixedStep = runtime.Times().FixedStepCount();
    if (wait.kind == RoutineWait::Kind::Seconds) {
        state->deadline = runtime.Times().ScaledTime() + wait.seconds;
    } else if (wait.kind == RoutineWait::Kind::RealSeconds) {
        state->deadline = RealtimeOf(runtime) + wait.seconds;
    }
}

void SetCurrent(RoutineState* state, std::coroutine_handle<> current) {
    state->current = current;
}

void MarkDone(RoutineState* state) {
    state->done = true;
}

}  // namespace RoutineDetail

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    // Held by pointer because the first step may start further routines and grow states_ while
    // Resume still uses this state.
    auto owned = std::make_unique<RoutineState>();
    RoutineState& state = *owned;
    state.id = nextId_++;
    state.owner = owner;
    state.root = routine.Release();
    state.current = state.root;
    state.runtime = &runtime_;
    state.root.promise().state = &state;
    states_.push_back(std::move(owned));
    const std::uint64_t id = state.id;
    Resume(state);
    return RoutineHandle(id);
}

RoutineState* RoutineRunner::FindState(std::uint64_t id) const {
    // Ids grow with each start, so the list is sorted by id.
    auto it = std::lower_bound(states_.begin(), states_.end(), id,
                               [](const auto& s, std::uint64_t key) { return s->id < key; });
    return it != states_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineRunner::Stop(std::uint64_t id) {
    RoutineState* state = FindState(id);
    if (state == nullptr || state->done || state->stopped) {
        return;
    }
    state->stopped = true;
    // A coroutine may be destroyed only while suspended, so a running one is left to Resume.
    if (!state->running) {
        Finish(*state);
    }
}

void RoutineRunner::Stop(std::uint64_t id, const Component* owner) {
    RoutineState* state = FindState(id);
    if (state != nullptr && state->owner.Get() == owner) {
        Stop(id);
    }
}

void RoutineRunner::StopAll(const Component* owner) {
    // By index: finishing a routine runs destructors in its frame, which may
    // start routines (appended) but never erase states outside Compact.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState& state = *states_[i];
        if (!state.done && !state.stopped && state.owner.Get() == owner) {
            Stop(state.id);
        }
    }
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    RoutineState* state = FindState(id);
    return state != nullptr && !state->done && !state->stopped;
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        states_.begin(), states_.end(), [](const auto& s) { return !s->done && !s->stopped; }));
}

void RoutineRunner::Resume(RoutineState& state) {
    if (state.done || state.stopped || state.running) {
        return;
    }
    state.running = true;
    // Exceptions from the routine are stored in its promise, so the running flag is reset even
    // after a failure.
    state.current.resume();
    state.running = false;
    if (state.done || state.stopped) {
        Finish(state);
    }
}

void RoutineRunner::Finish(RoutineState& state) {
    if (!state.root) {
        return;
    }
    Routine::Handle root = std::exchange(state.root, {});
    state.current = {};
    state.done = true;
    // The promise lives in the frame, so the exception is read before destroy(), which also frees
    // awaited child routines held in that frame.
    if (std::exception_ptr failure = root.promise().exception) {
        CallbackGuard::LogException(failure);
    }
    root.destroy();
}

bool RoutineRunner::IsDue(RoutineState& state, Phase phase) {
    const RoutineWait::Kind kind = state.wait.kind;
    const std::int64_t frame = runtime_.FrameCount();
    switch (phase) {
        case Phase::FixedStep:
            // A wait begun at step count 7 needs a count of at least 8, so a wait begun within a
            // step is not met by that same step.
            return kind == RoutineWait::Kind::FixedStep &&
                   runtime_.Times().FixedStepCount() > state.waitFixedStep;
        case Phase::EndOfFrame:
            return kind == RoutineWait::Kind::EndOfFrame && frame >= state.targetFrame;
        case Phase::Frame:
            break;
    }
    // A wait begun in frame 10 is first looked at in frame 11, so even Seconds{0} yields for one
    // frame.
    if (frame <= state.waitFrame) {
        return false;
    }
    switch (kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return runtime_.Times().ScaledTime() >= state.deadline;
        case RoutineWait::Kind::RealSeconds:
            return RealtimeOf(runtime_) >= state.deadline;
        case RoutineWait::Kind::Predicate: {
            bool keepWaiting = true;
            // A failing predicate ends its routine, like a failure inside it.
            if (!CallbackGuard::Run([&] { keepWaiting = state.wait.KeepWaiting(); })) {
                Stop(state.id);
                return false;
            }
            return !keepWaiting;
        }
        default:
            return false;
    }
}

void RoutineRunner::ResumeDue(Phase phase) {
    ++walking_;
    // By index: routines started meanwhile are appended and already waiting.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState& state = *states_[i];
        if (state.done || state.stopped || state.running) {
            continue;
        }
        if (!state.owner) {
            Stop(state.id);
            continue;
        }
        if (IsDue(state, phase)) {
            Resume(state);
        }
    }
    --walking_;
    // An inner pass must not erase entries, which would shift the indexes of the outer one.
    if (walking_ == 0) {
        Compact();
    }
}

void RoutineRunner::ResumeFrameWaits() {
    ResumeDue(Phase::Frame);
}

void RoutineRunner::ResumeFixedStepWaits() {
    ResumeDue(Phase::FixedStep);
}

void RoutineRunner::ResumeEndOfFrameWaits() {
    ResumeDue(Phase::EndOfFrame);
}

void RoutineRunner::Compact() {
    std::erase_if(states_, [](const auto& s) { return s->done && !s->running; });
}

void RoutineRunner::Clear() {
    // The size is read again each time, so routines started by destructors during the clearing are
    // stopped too.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState& state = *states_[i];
        state.stopped = true;
        if (!state.running) {
            Finish(state);
        }
    }
    std::erase_if(states_, [](const auto& s) { return !s->running; });
}

}  // namespace Engine
