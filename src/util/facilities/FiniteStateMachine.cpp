/*
 * Runs a table of numbered states with at most one current. States are registered first, since
 * SwitchState only finds what the table holds; the owner then calls the three tick methods, which
 * step the current state before the machine's own hook. StateChanged closes each switch by
 * restarting the state's clock and telling the callback.
 */
#include "util/facilities/FiniteStateMachine.h"

#include <string>

#include "engine/app/LogConsole.h"
#include "engine/time/Time.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

uint32_t FiniteStateMachine::CurStateId() const {
    return CurState_ != nullptr ? CurState_->StateId() : 0;
}

bool FiniteStateMachine::RegisterState(IState* state) {
    if (state == nullptr) {
        Engine::LogConsole::Write(Engine::LogType::Error, "注册状态 不能为空");
        return false;
    }
    const uint32_t id = state->StateId();
    if (mStateDic.contains(id)) {
        Engine::LogConsole::Write(Engine::LogType::Error,
                                  TextFormat::Of("这个状态已经注册过了 不能重复注册{0}", id));
        return false;
    }
    mStateDic.emplace(id, state);
    return true;
}

bool FiniteStateMachine::RemoveState(uint32_t stateId) {
    auto it = mStateDic.find(stateId);
    if (it == mStateDic.end()) {
        return false;
    }
    // Tested before the erase, which invalidates the iterator. Without this, CurState_ would still
    // point to a state no longer registered.
    if (it->second == CurState_) {
        CurState_ = nullptr;
    }
    mStateDic.erase(it);
    return true;
}

IState* FiniteStateMachine::GetState(uint32_t stateId) const {
    auto it = mStateDic.find(stateId);
    return it != mStateDic.end() ? it->second : nullptr;
}

bool FiniteStateMachine::InState(uint32_t stateId) const {
    // The null test matters for number 0: CurStateId also gives 0 when nothing is current, yet
    // InState(0) is then false, so a state numbered 0 can still be entered.
    return CurState_ != nullptr && CurState_->StateId() == stateId;
}

bool FiniteStateMachine::SwitchState(uint32_t newStateId, const std::any& param1,
                                     const std::any& param2) {
    if (InState(newStateId)) {
        return false;
    }
    IState* newState = GetState(newStateId);
    if (newState == nullptr) {
        return false;
    }
    IState* oldState = CurState_;
    // Set before OnLeave runs, so the state being left already sees its successor as current.
    CurState_ = newState;
    if (oldState != nullptr) {
        oldState->OnLeave(newState, param1, param2);
    }
    // The leave hook may itself have switched; enter whatever is current now.
    if (CurState_ != nullptr) {
        CurState_->OnEnter(oldState, param1, param2);
    }
    StateChanged(newState, oldState, param1, param2);
    return true;
}

void FiniteStateMachine::StateChanged(IState* curState, IState* oldState, const std::any& param1,
                                      const std::any& param2) {
    CurrentStateTime_ = 0;
    if (BetweenSwitchStateCallBack) {
        BetweenSwitchStateCallBack(oldState, curState, param1, param2);
    }
}

void FiniteStateMachine::StopState(const std::any& param1, const std::any& param2) {
    if (CurState_ == nullptr) {
        return;
    }
    // Null tells the state that none follows. StateChanged is not called here, so the callback
    // hears nothing of a stop.
    CurState_->OnLeave(nullptr, param1, param2);
    CurState_ = nullptr;
}

void FiniteStateMachine::Tick() {
    if (CurState_ != nullptr) {
        // Added before OnUpdate, so the state's first step after a switch already counts that
        // frame: with a delta of 0.02 it reads 0.02, not 0.
        CurrentStateTime_ += Engine::Time::DeltaTime();
        CurState_->OnUpdate();
    }
    OnUpdate();
}

void FiniteStateMachine::FixedTick() {
    if (CurState_ != nullptr) {
        CurState_->OnFixedTick();
    }
    OnFixedTick();
}

void FiniteStateMachine::LateTick() {
    if (CurState_ != nullptr) {
        CurState_->OnLateTick();
    }
    OnLateTick();
}

void FiniteStateMachine::Dispose() {
    BetweenSwitchStateCallBack = nullptr;
    // Emptied before StopState, so a SwitchState called from the last OnLeave finds no state and
    // returns false.
    mStateDic.clear();
    StopState();
    CurState_ = nullptr;
}

}  // namespace QuorelCore
