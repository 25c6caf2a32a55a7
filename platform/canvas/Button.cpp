#include "canvas/Button.h"

#include "canvas/CanvasGroup.h"
#include "engine/scene/TemplateFields.h"

namespace Canvas {

void Button::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
    // A group above that is not interactable holds back taps, not code.
    if (CanvasGroup::AllowsInteraction(*this)) {
        Press();
    }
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
