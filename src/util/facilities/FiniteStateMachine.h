#pragma once

#include <any>
#include <cstdint>
#include <unordered_map>

#include "util/facilities/IState.h"

namespace QuorelCore {

// A table of states by number, at most one of them current. Switching calls
// the old state's OnLeave and then the new state's OnEnter. Main thread only.
class FiniteStateMachine {
  public:
    FiniteStateMachine() = default;
    virtual ~FiniteStateMachine() = default;
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

    // Seconds spent in the current state, on the scaled frame clock.
    double CurrentStateTime() const { return CurrentStateTime_; }
    IState* CurState() const { return CurState_; }
    // 0 when no state is current.
    uint32_t CurStateId() const;

    // Called after every switch with (old state, new state, param1, param2), or null.
    BetweenSwitchState BetweenSwitchStateCallBack;

    bool RegisterState(IState* state);
    // Removing the current state leaves none current, without calling its OnLeave.
    bool RemoveState(uint32_t stateId);
    IState* GetState(uint32_t stateId) const;
    bool InState(uint32_t stateId) const;
    // False for the current state's id (a state is never re-entered) or an unknown id.
    bool SwitchState(uint32_t newStateId, const std::any& param1 = {}, const std::any& param2 = {});
    // Leaves the current state without entering another; the time is not reset.
    void StopState(const std::any& param1 = {}, const std::any& param2 = {});

    // The owner's per-frame, fixed and late steps.
    void Tick();
    void FixedTick();
    void LateTick();

    virtual void Dispose();

  protected:
    virtual void StateChanged(IState* curState, IState* oldState, const std::any& param1,
                              const std::any& param2);
    // Hooks for derived machines, run after the current state's step.
    virtual void OnUpdate() {}
    virtual void OnFixedTick() {}
    virtual void OnLateTick() {}

  private:
    double CurrentStateTime_ = 0;
    std::unordered_map<uint32_t, IState*> mStateDic;
    IState* CurState_ = nullptr;
};

}  // namespace QuorelCore
