#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {

class Component;
class Runtime;

// The runner's record of one started routine.
struct RoutineState {
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle root;
    std::coroutine_handle<> current;
    RoutineWait wait;
    std::int64_t waitFrame = 0;
    std::int64_t targetFrame = 0;
    std::int64_t waitFixedStep = 0;
    double deadline = 0;
    bool running = false;
    bool stopped = false;
    bool done = false;
    Runtime* runtime = nullptr;
};

// Runs the routines of one Runtime. Routines resume in the order they were
// started. A routine stopped while it is running (it stops itself, or its
// component is destroyed from inside it) is destroyed as soon as it suspends.
class RoutineRunner {
  public:
    explicit RoutineRunner(Runtime& runtime) : runtime_(runtime) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step at once.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(std::uint64_t id);
    // Only when `owner` started it.
    void Stop(std::uint64_t id, const Component* owner);
    void StopAll(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    // The frame phases.
    void ResumeFrameWaits();
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();

    // Destroys every routine (at shutdown).
    void Clear();

  private:
    enum class Phase { Frame, FixedStep, EndOfFrame };
    void ResumeDue(Phase phase);
    bool IsDue(RoutineState& state, Phase phase);
    RoutineState* FindState(std::uint64_t id) const;
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    Runtime& runtime_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::uint64_t nextId_ = 1;
    int walking_ = 0;
};

}  // namespace Engine
