/*
 * Passes seven kinds of event on through EventUtil by one of two routes. Down, up and click take
 * the click route; the three drag events and the scroll take the drag route. Each call names the
 * executor of its own kind, so a handler must be changed together with the executor it passes.
 */
#include "presentation/input/EventPenetrater.h"

#include "presentation/input/WorldInputAccess.h"
#include "util/scene/EventUtil.h"

namespace QuorelCore {

EventPenetrater* EventPenetrater::Get(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<EventPenetrater>(obj);
}

EventPenetrater* EventPenetrater::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<EventPenetrater>(component);
}

// An object without this component is left as it is, so the caller need not look first.
void EventPenetrater::Remove(Engine::SceneObject* obj) {
    WorldInputAccess::Remove<EventPenetrater>(obj);
}

void EventPenetrater::Remove(const Engine::Component* component) {
    // A null component is turned into a null object, which the other Remove ignores.
    Remove(component != nullptr ? component->GetSceneObject() : nullptr);
}

void EventPenetrater::OnDrag(Engine::PointerEventData& eventData) {
    // isPenetrateOnce is read anew for each event, so a change in the middle of a drag counts from
    // the next event on.
    EventUtil::PenetrateExecuteDrag(eventData, Engine::ExecuteEvents::dragHandler, isPenetrateOnce);
}

void EventPenetrater::OnPointerDown(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteClick(eventData, Engine::ExecuteEvents::pointerDownHandler,
                                     isPenetrateOnce);
}

void EventPenetrater::OnPointerUp(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteClick(eventData, Engine::ExecuteEvents::pointerUpHandler,
                                     isPenetrateOnce);
}

void EventPenetrater::OnPointerClick(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteClick(eventData, Engine::ExecuteEvents::pointerClickHandler,
                                     isPenetrateOnce);
}

// A scroll is passed as a drag kind: the fresh event names its drag object.
void EventPenetrater::OnScroll(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteDrag(eventData, Engine::ExecuteEvents::scrollHandler,
                                    isPenetrateOnce);
}

void EventPenetrater::OnBeginDrag(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteDrag(eventData, Engine::ExecuteEvents::beginDragHandler,
                                    isPenetrateOnce);
}

void EventPenetrater::OnEndDrag(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteDrag(eventData, Engine::ExecuteEvents::endDragHandler,
                                    isPenetrateOnce);
}

}  // namespace QuorelCore
