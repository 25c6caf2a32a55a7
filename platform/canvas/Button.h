#pragma once

#include "canvas/ClickEvent.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace Canvas {

// A pressable canvas element: a pointer click that lands on its object's graphic (or a child's,
// when that child has no click handler of its own) runs `onClick` while it is interactable.
class Button : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    ClickEvent onClick;
    bool interactable = true;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // A click from code, as a tap gives it.
    void Press();

    // "interactable" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

}  // namespace Canvas
