#pragma once

#include <any>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "util/facilities/IState.h"
#include "util/facilities/LazyEvent.h"

namespace QuorelCore {

// Listeners take (the other state as a stack state or null, the change kind, the caller's value).
using StackStateEvent = Engine::EngineEvent<IStackState*, ChangeStateType, const std::any&>;

// A stack state that is an engine component. Entering and leaving invoke its
// events before its typed hooks; destroying the component drops the events.
class BaseStackStateComponent : public Engine::Component, public IStackState {
  public:
    uint32_t StateId() const override { return 0; }
    // param1 must hold a ChangeStateType (std::bad_any_cast otherwise).
    void OnEnter(IState* prevState, const std::any& param1 = {},
                 const std::any& param2 = {}) override;
    void OnLeave(IState* nextState, const std::any& param1 = {},
                 const std::any& param2 = {}) override;
    void OnUpdate() override {}
    void OnFixedTick() override {}
    void OnLateTick() override {}

    LazyEvent<StackStateEvent>::Access OnEentEvent() {
        return LazyEvent<StackStateEvent>::Access(m_OnEnter);
    }
    LazyEvent<StackStateEvent>::Access OnLeaveEvent() {
        return LazyEvent<StackStateEvent>::Access(m_OnLeave);
    }

    // Drops both events; a derived state that overrides it calls this first.
    void OnDestroy() override;

  protected:
    virtual void OnEnter(IState* prevState, ChangeStateType kind, const std::any& param) = 0;
    virtual void OnLeave(IState* state, ChangeStateType kind, const std::any& param) = 0;

  private:
    LazyEvent<StackStateEvent> m_OnEnter;
    LazyEvent<StackStateEvent> m_OnLeave;
};

}  // namespace QuorelCore
