/*
 * Sends each of the three drag events on through EventUtil with the executor of its own kind, so
 * that a begin is passed as a begin and an end as an end.
 */
#include "presentation/input/DragPenetrater.h"

#include "presentation/input/WorldInputAccess.h"
#include "util/scene/EventUtil.h"

namespace QuorelCore {

DragPenetrater* DragPenetrater::Add(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<DragPenetrater>(obj);
}

// This adds the component when the object has none, just as Add does, so it cannot test whether
// one is there.
DragPenetrater* DragPenetrater::Get(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<DragPenetrater>(component);
}

void DragPenetrater::Remove(Engine::SceneObject* obj) {
    WorldInputAccess::Remove<DragPenetrater>(obj);
}

void DragPenetrater::OnBeginDrag(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteDrag(eventData, Engine::ExecuteEvents::beginDragHandler,
                                    isPenetrateOnce);
}

void DragPenetrater::OnDrag(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteDrag(eventData, Engine::ExecuteEvents::dragHandler, isPenetrateOnce);
}

void DragPenetrater::OnEndDrag(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteDrag(eventData, Engine::ExecuteEvents::endDragHandler,
                                    isPenetrateOnce);
}

}  // namespace QuorelCore
