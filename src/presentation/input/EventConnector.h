#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "presentation/input/EventListener.h"

namespace QuorelCore {

// Hands the events of its object to another object's event listener, each to that listener's
// handler of the same kind; drop, initialize-potential-drag, move and cancel stay with the
// object. Without a listener it does nothing.
class EventConnector : public Engine::Component,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IDragHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IScrollHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler {
  public:
    Engine::Ref<EventListener> listener;

    static EventConnector* Get(Engine::SceneObject* obj);
    static EventConnector* Get(const Engine::Component* component);

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData);
    void OnDeselect(Engine::BaseEventData& eventData);
    void OnScroll(Engine::PointerEventData& eventData) override;
    void OnUpdateSelected(Engine::BaseEventData& eventData);
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData);

  private:
    // Runs `handler` of the listener with the data; nothing without a listener.
    template <class Data>
    void Forward(void (EventListener::*handler)(Data&), Data& eventData) {
        if (EventListener* target = listener.Get()) {
            (target->*handler)(eventData);
        }
    }
};

}  // namespace QuorelCore
