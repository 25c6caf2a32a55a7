#pragma once

#include <any>
#include <cstdint>

#include "util/facilities/IState.h"

namespace QuorelCore {

// A stack state whose hooks receive the kind of change: the stack machines
// box it as param1 and pass the caller's parameter as param2.
class BaseStackState : public IStackState {
  public:
    uint32_t StateId() const override { return 0; }
    // param1 must hold a ChangeStateType (std::bad_any_cast otherwise).
    void OnEnter(IState* prevState, const std::any& param1 = {},
                 const std::any& param2 = {}) override {
        OnEnter(prevState, std::any_cast<ChangeStateType>(param1), param2);
    }
    void OnLeave(IState* nextState, const std::any& param1 = {},
                 const std::any& param2 = {}) override {
        OnLeave(nextState, std::any_cast<ChangeStateType>(param1), param2);
    }

  protected:
    virtual void OnEnter(IState* prevState, ChangeStateType kind, const std::any& param) = 0;
    virtual void OnLeave(IState* state, ChangeStateType kind, const std::any& param) = 0;
};

}  // namespace QuorelCore
