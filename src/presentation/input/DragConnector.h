#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "presentation/input/DragListener.h"

namespace QuorelCore {

// Hands the drags on its object (begin, drag, end) to another object's drag listener. Without a
// listener it does nothing.
class DragConnector : public Engine::Component,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
  public:
    Engine::Ref<DragListener> listener;

    static DragConnector* Get(Engine::SceneObject* obj);
    static DragConnector* Get(const Engine::Component* component);

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
};

}  // namespace QuorelCore
