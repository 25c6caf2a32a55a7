#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// Passes the drags on its object (begin, drag, end) on to the objects beneath it, as
// ClickPenetrater passes taps: the fresh event names the object as its drag object.
class DragPenetrater : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
  public:
    bool isPenetrateOnce = true;

    static DragPenetrater* Add(Engine::SceneObject* obj);
    static DragPenetrater* Get(const Engine::Component* component);
    static void Remove(Engine::SceneObject* obj);

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
};

}  // namespace QuorelCore
