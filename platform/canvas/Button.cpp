#include "canvas/Button.h"

namespace Canvas {

void Button::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
    Press();
}

void Button::Press() {
    if (interactable && IsActiveAndEnabled()) {
        onClick.Invoke();
    }
}

}  // namespace Canvas
