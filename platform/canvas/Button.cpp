#include "canvas/Button.h"

#include "engine/scene/TemplateFields.h"

namespace Canvas {

void Button::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
    Press();
}

void Button::Press() {
    if (interactable && IsActiveAndEnabled()) {
        onClick.Invoke();
    }
}

void Button::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    interactable = fields.GetBool("interactable", interactable);
}

}  // namespace Canvas
