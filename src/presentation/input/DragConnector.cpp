/*
 * Relays three drag events from the object they arrive on to a listener elsewhere, passing the
 * same event object by reference.
 */
#include "presentation/input/DragConnector.h"

#include "presentation/input/WorldInputAccess.h"

namespace QuorelCore {

DragConnector* DragConnector::Get(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<DragConnector>(obj);
}

DragConnector* DragConnector::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<DragConnector>(component);
}

void DragConnector::OnBeginDrag(Engine::PointerEventData& eventData) {
    // The listener is looked up again at each event, so one set or gone between begin and end sees
    // only part of a drag.
    if (DragListener* target = listener.Get()) {
        target->OnBeginDrag(eventData);
    }
}

void DragConnector::OnDrag(Engine::PointerEventData& eventData) {
    if (DragListener* target = listener.Get()) {
        target->OnDrag(eventData);
    }
}

void DragConnector::OnEndDrag(Engine::PointerEventData& eventData) {
    if (DragListener* target = listener.Get()) {
        target->OnEndDrag(eventData);
    }
}

}  // namespace QuorelCore
