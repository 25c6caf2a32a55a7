#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// Passes the taps on its object (down, up, click) on to the objects beneath it, in the event
// system's hit order: only to the first other one with `isPenetrateOnce`, else to all. The
// passed event is fresh: it carries no position, movement or click count.
class ClickPenetrater : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler {
  public:
    bool isPenetrateOnce = true;

    static ClickPenetrater* Add(Engine::SceneObject* obj);
    static ClickPenetrater* Add(const Engine::Component* component);
    static void Remove(Engine::SceneObject* obj);
    static void Remove(const Engine::Component* component);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace QuorelCore
