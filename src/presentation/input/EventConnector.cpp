/*
 * Relays thirteen kinds of event to one listener, usually set by other code through the public
 * ref. Each handler names the listener's method of its own kind and leaves the lookup, the null
 * test and the call to Forward. The event goes by reference, so the listener works on the same
 * object the sender holds.
 */
#include "presentation/input/EventConnector.h"

#include "presentation/input/WorldInputAccess.h"

namespace QuorelCore {

EventConnector* EventConnector::Get(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<EventConnector>(obj);
}

EventConnector* EventConnector::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<EventConnector>(component);
}

void EventConnector::OnPointerEnter(Engine::PointerEventData& eventData) {
    // Forward takes its Data type from both arguments, so a listener method that wants
    // PointerEventData cannot be paired with BaseEventData; the mismatch fails to compile.
    Forward(&EventListener::OnPointerEnter, eventData);
}
void EventConnector::OnPointerExit(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnPointerExit, eventData);
}
void EventConnector::OnDrag(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnDrag, eventData);
}
void EventConnector::OnPointerDown(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnPointerDown, eventData);
}
void EventConnector::OnPointerUp(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnPointerUp, eventData);
}
void EventConnector::OnPointerClick(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnPointerClick, eventData);
}
// No handler interface stands behind this or the other selection handlers, so it runs only when
// other code calls it.
void EventConnector::OnSelect(Engine::BaseEventData& eventData) {
    Forward(&EventListener::OnSelect, eventData);
}
void EventConnector::OnDeselect(Engine::BaseEventData& eventData) {
    Forward(&EventListener::OnDeselect, eventData);
}
void EventConnector::OnScroll(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnScroll, eventData);
}
void EventConnector::OnUpdateSelected(Engine::BaseEventData& eventData) {
    Forward(&EventListener::OnUpdateSelected, eventData);
}
void EventConnector::OnBeginDrag(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnBeginDrag, eventData);
}
void EventConnector::OnEndDrag(Engine::PointerEventData& eventData) {
    Forward(&EventListener::OnEndDrag, eventData);
}
void EventConnector::OnSubmit(Engine::BaseEventData& eventData) {
    Forward(&EventListener::OnSubmit, eventData);
}

}  // namespace QuorelCore
