#pragma once

#include <cstdint>
#include <functional>

#include "core/bus/Payload.h"
#include "core/mgr/BaseComponentMgr.h"
#include "core/timer/Action.h"
#include "engine/time/Routine.h"

namespace QuorelCore {

// Runs resumable routines for objects that have no component of their own.
// The routines belong to this component: they stop with it, whoever started
// them. Main thread only.
//
// Inherited from the engine's component: StartRoutine (runs the routine to
// its first wait inside the call and gives its handle) and StopRoutine (does
// nothing for a routine that is not running).
class RoutineMgr : public BaseComponentMgr<RoutineMgr> {
  public:
    using Predicate = std::function<bool()>;
    using ValueAction = std::function<void(const Payload&)>;

    void StopAllRoutine() { StopAllRoutines(); }

    // Runs `action` after `frames` frames: at once for 0 or less, else on the
    // frames-th following frame.
    void WaitForFrames(int32_t frames, Action action);

    // Routines (not started) that wait until `predicate` holds, then run the
    // action if it is not null.
    static Engine::Routine StartJobUntil(Predicate predicate, Action action);
    static Engine::Routine StartJobUntil(Predicate predicate, ValueAction action, Payload value);

    void OnDestroy() override;

  private:
    static Engine::Routine CountFrames(int32_t frames, Action action);
};

}  // namespace QuorelCore
