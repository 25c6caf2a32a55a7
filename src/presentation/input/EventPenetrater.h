#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// Passes the taps (down, up, click) and the drags and scrolls of its object on to the objects
// beneath it, as ClickPenetrater and DragPenetrater do; other events stay with the object.
class EventPenetrater : public Engine::Component,
                        public Engine::IDragHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IScrollHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IEndDragHandler {
  public:
    bool isPenetrateOnce = true;

    static EventPenetrater* Get(Engine::SceneObject* obj);
    static EventPenetrater* Get(const Engine::Component* component);
    static void Remove(Engine::SceneObject* obj);
    static void Remove(const Engine::Component* component);

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
};

}  // namespace QuorelCore
