#pragma once

#include <any>

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "util/facilities/IState.h"
#include "util/facilities/LazyEvent.h"

namespace QuorelCore {

// Listeners take (the other state, param1, param2).
using StateEvent = Engine::EngineEvent<IState*, const std::any&, const std::any&>;

// A state that is an engine component and forwards entering and leaving to
// its events.
class BaseComponentState : public Engine::Component, public IState {
  public:
    void OnEnter(IState* prevState, const std::any& param1 = {},
                 const std::any& param2 = {}) override {
        m_OnEnter.Invoke(prevState, param1, param2);
    }
    void OnLeave(IState* nextState, const std::any& param1 = {},
                 const std::any& param2 = {}) override {
        m_OnLeave.Invoke(nextState, param1, param2);
    }

    LazyEvent<StateEvent>::Access onEnter() { return LazyEvent<StateEvent>::Access(m_OnEnter); }
    LazyEvent<StateEvent>::Access onLeave() { return LazyEvent<StateEvent>::Access(m_OnLeave); }

  private:
    LazyEvent<StateEvent> m_OnEnter;
    LazyEvent<StateEvent> m_OnLeave;
};

}  // namespace QuorelCore
