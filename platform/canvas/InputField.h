#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "canvas/ClickEvent.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {

// A one-line text entry of a canvas. A click on its object's graphic gives it the keyboard
// focus (one field at a time holds it); typed text goes to the focused field. The text is
// UTF-8; `characterLimit` counts code points, 0 for no limit.
class InputField : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    std::string text;
    // Shown, dimmed, while the text is empty.
    std::string placeholder;
    std::size_t characterLimit = 0;
    bool interactable = true;
    // How the text shows, centred in the rectangle of the object's graphic; the placeholder
    // in the same colour at half its opacity.
    Engine::Color textColor{0.13f, 0.13f, 0.13f, 1.0f};
    float fontSize = 28;
    // Run when the field loses the focus or Return is pressed, after the text is final.
    ClickEvent onEndEdit;

    // The field that takes typed text now, or null.
    static InputField* Focused() { return s_focused.Get(); }
    bool IsFocused() const { return Focused() == this; }
    void Focus();
    // Ends the current field's editing, if any.
    static void ClearFocus();
    // A press at a screen point: outside the focused field's graphic it ends the editing.
    static void PressAt(Engine::Vector2 screenPoint);

    // Appends as much of `utf8` as the limit allows; ignored while not interactable.
    void AppendText(std::string_view utf8);
    // Removes the last code point.
    void Backspace();

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnDisable() override;
    // "text", "placeholder", "characterLimit", "interactable", "textColor" and "fontSize" of an
    // object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;

  private:
    static inline Engine::Ref<InputField> s_focused;
};

}  // namespace Canvas
