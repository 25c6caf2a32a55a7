/*
 * Forwards five pointer events unchanged to the listener of another object and keeps no press
 * state of its own. A press here therefore sets the target's isPointerDown and pointerDownTime,
 * and the target's own Update measures the long press.
 */
#include "presentation/input/ClickConnector.h"

#include "presentation/input/WorldInputAccess.h"

namespace QuorelCore {

ClickConnector* ClickConnector::Get(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<ClickConnector>(obj);
}

ClickConnector* ClickConnector::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<ClickConnector>(component);
}

void ClickConnector::OnPointerEnter(Engine::PointerEventData& eventData) {
    if (ClickListener* target = listener.Get()) {
        target->OnPointerEnter(eventData);
    }
}

void ClickConnector::OnPointerExit(Engine::PointerEventData& eventData) {
    // Both objects share the target's single press state, so leaving this object also ends a press
    // that began on the target's own object.
    if (ClickListener* target = listener.Get()) {
        target->OnPointerExit(eventData);
    }
}

void ClickConnector::OnPointerDown(Engine::PointerEventData& eventData) {
    if (ClickListener* target = listener.Get()) {
        target->OnPointerDown(eventData);
    }
}

void ClickConnector::OnPointerUp(Engine::PointerEventData& eventData) {
    if (ClickListener* target = listener.Get()) {
        target->OnPointerUp(eventData);
    }
}

void ClickConnector::OnPointerClick(Engine::PointerEventData& eventData) {
    if (ClickListener* target = listener.Get()) {
        target->OnPointerClick(eventData);
    }
}

}  // namespace QuorelCore
