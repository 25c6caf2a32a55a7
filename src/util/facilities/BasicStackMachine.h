#pragma once

#include <any>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/time/Time.h"
#include "util/facilities/IState.h"

namespace QuorelCore {

// The stack and its algorithms, shared by StackMachine (plain states) and
// StackMachineComponeent (state components). Handle is how the stack holds a
// state: constructible from T*, Get() gives the state or null (a component
// handle reads null once the component is destroyed, so a destroyed state
// counts as none and its hooks are never called).
template <class T, class Handle>
class BasicStackMachine {
  public:
    virtual ~BasicStackMachine() = default;

    // Called on every push and pop with (from, to, boxed kind, param), or null.
    QuorelCore::BetweenSwitchState BetweenSwitchState;

    // Seconds since the last push, on the scaled frame clock.
    double CurrentStateTime() const { return CurrentStateTime_; }
    // The top state, or null when the stack is empty.
    T* CurrentState() const { return mStates.empty() ? nullptr : mStates.back().Get(); }
    // The state just below the top, or null with fewer than two states.
    T* UnderState() const { return GetState(StateNum() - 2); }
    int32_t StateNum() const { return static_cast<int32_t>(mStates.size()); }
    // The state at `index` from the bottom, or null when the index is out of range.
    T* GetState(int32_t index) const {
        return index >= 0 && index < StateNum() ? mStates[index].Get() : nullptr;
    }

    // Covers the top state (left with Push) and enters `state` above it.
    void Push(const Handle& state, const std::any& param1 = {}) {
        T* pushed = state.Get();
        if (pushed == nullptr) {
            throw std::invalid_argument("压入堆栈的状态不能是空状态");
        }
        T* previous = CurrentState();
        if (previous != nullptr) {
            Leave(previous, pushed, ChangeStateType::Push, param1);
        }
        if (BetweenSwitchState) {
            BetweenSwitchState(previous, pushed, std::any(ChangeStateType::Push), param1);
        }
        CurrentStateTime_ = 0;
        mStates.push_back(state);
        Enter(pushed, previous, ChangeStateType::Push, param1);
    }

    // Removes the top `needPopCunt` states, top first, and enters the one uncovered.
    void Pop(int32_t needPopCunt = 1, const std::any& param1 = {}) {
        // A negative count is refused like an oversized one: it names no state.
        if (needPopCunt > StateNum() || needPopCunt < 0) {
            throw std::out_of_range("要弹出的个数超出总个数");
        }
        T* next = GetState(StateNum() - needPopCunt - 1);
        T* lastRemoved = nullptr;
        for (int32_t i = 0; i < needPopCunt && !mStates.empty(); ++i) {
            lastRemoved = mStates.back().Get();
            if (lastRemoved != nullptr) {
                Leave(lastRemoved, next, ChangeStateType::Pop, param1);
            }
            mStates.pop_back();
        }
        if (next != nullptr) {
            Enter(next, lastRemoved, ChangeStateType::Pop, param1);
        }
        if (BetweenSwitchState) {
            BetweenSwitchState(lastRemoved, next, std::any(ChangeStateType::Pop), param1);
        }
    }

    // Only the top state is stepped.
    void Tick() {
        if (!mStates.empty()) {
            CurrentStateTime_ += Engine::Time::DeltaTime();
            if (T* top = CurrentState()) {
                top->OnUpdate();
            }
        }
        OnUpdate();
    }
    void LateTick() {
        if (T* top = CurrentState()) {
            top->OnLateTick();
        }
        OnLateTick();
    }
    void FixedTick() {
        if (T* top = CurrentState()) {
            top->OnFixedTick();
        }
        OnFixedTick();
    }

  protected:
    BasicStackMachine() { mStates.reserve(4); }

    // Hooks for derived machines, run after the top state's step.
    virtual void OnUpdate() {}
    virtual void OnLateTick() {}
    virtual void OnFixedTick() {}

    // The end of the machine: the top state is stopped, the states below get no call.
    void StopAll() {
        if (T* top = CurrentState()) {
            Leave(top, nullptr, ChangeStateType::Stop, std::any());
        }
        mStates.clear();
    }

  private:
    // Through the state interface: a state class may hide it behind typed hooks.
    static void Enter(IState* state, IState* prev, ChangeStateType kind, const std::any& param) {
        state->OnEnter(prev, std::any(kind), param);
    }
    static void Leave(IState* state, IState* next, ChangeStateType kind, const std::any& param) {
        state->OnLeave(next, std::any(kind), param);
    }

    std::vector<Handle> mStates;
    double CurrentStateTime_ = 0;
};

}  // namespace QuorelCore
