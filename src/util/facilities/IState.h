#pragma once

#include <any>
#include <cstdint>
#include <functional>

namespace QuorelCore {

// A state of a state machine. The machines do not own their states: a state
// outlives its registration (or its time on a stack).
class IState {
  public:
    virtual ~IState() = default;

    // The state's number in a FiniteStateMachine.
    virtual uint32_t StateId() const = 0;
    // prevState / nextState: the state left or the one that follows, or null.
    virtual void OnEnter(IState* prevState, const std::any& param1 = {},
                         const std::any& param2 = {}) = 0;
    virtual void OnLeave(IState* nextState, const std::any& param1 = {},
                         const std::any& param2 = {}) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedTick() = 0;
    virtual void OnLateTick() = 0;
};

// Marks the states a stack machine accepts.
class IStackState : public IState {};

// The kind of change a stack machine reports, boxed as param1 of OnEnter and OnLeave.
enum class ChangeStateType : int32_t { Push = 0, Pop = 1, Stop = 2 };

// Called after a switch with (from state, to state, param1, param2).
using BetweenSwitchState =
    std::function<void(IState* from, IState* to, const std::any& param1, const std::any& param2)>;

}  // namespace QuorelCore
