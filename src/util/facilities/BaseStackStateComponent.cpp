/*
 * Unboxes the change kind the stack machines pass and hands it to the event's listeners, then to
 * the typed hook.
 */
#include "util/facilities/BaseStackStateComponent.h"

namespace QuorelCore {

void BaseStackStateComponent::OnEnter(IState* prevState, const std::any& param1,
                                      const std::any& param2) {
    const auto kind = std::any_cast<ChangeStateType>(param1);
    // A prevState that is no IStackState reaches the listeners as null, while the typed hook gets
    // it unchanged.
    m_OnEnter.Invoke(dynamic_cast<IStackState*>(prevState), kind, param2);
    OnEnter(prevState, kind, param2);
}

void BaseStackStateComponent::OnLeave(IState* nextState, const std::any& param1,
                                      const std::any& param2) {
    const auto kind = std::any_cast<ChangeStateType>(param1);
    m_OnLeave.Invoke(dynamic_cast<IStackState*>(nextState), kind, param2);
    OnLeave(nextState, kind, param2);
}

void BaseStackStateComponent::OnDestroy() {
    m_OnEnter.Drop();
    m_OnLeave.Drop();
}

}  // namespace QuorelCore
