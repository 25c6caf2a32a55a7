#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "presentation/input/ClickListener.h"

namespace QuorelCore {

// Lets the taps on its object count as taps on another object's listener, state, timing and
// long-press suppression included. Without a listener it does nothing.
class ClickConnector : public Engine::Component,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerClickHandler {
  public:
    Engine::Ref<ClickListener> listener;

    static ClickConnector* Get(Engine::SceneObject* obj);
    static ClickConnector* Get(const Engine::Component* component);

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace QuorelCore
