/*
 * Edits a UTF-8 text by whole code points and tracks the focused field through one static
 * reference shared by all fields. A focused field loses the focus through ClearFocus, which runs
 * its onEndEdit, whether another field is clicked, a press lands outside or the field is disabled.
 * AppendText and Backspace check `interactable` but not the focus, so the caller picks the field.
 */
#include "canvas/InputField.h"

#include <algorithm>

#include "canvas/CanvasGroup.h"
#include "canvas/Graphic.h"
#include "engine/scene/TemplateFields.h"
#include "toolkit/Utf8Text.h"

namespace Canvas {

void InputField::Focus() {
    // Without this, a click into the field being edited would end its editing and run onEndEdit.
    if (IsFocused()) {
        return;
    }
    ClearFocus();
    s_focused = Engine::Ref<InputField>(this);
}

void InputField::ClearFocus() {
    InputField* previous = Focused();
    // Cleared before the listeners run, so one that calls ClearFocus finds no field and does not
    // set off onEndEdit again.
    s_focused = nullptr;
    if (previous != nullptr) {
        previous->onEndEdit.Invoke();
    }
}

void InputField::PressAt(Engine::Vector2 screenPoint) {
    InputField* field = Focused();
    if (field == nullptr) {
        return;
    }
    const Graphic* graphic = field->GetComponent<Graphic>();
    // A field without a graphic has no area, so a press anywhere ends its editing.
    if (graphic == nullptr || !graphic->ContainsScreenPoint(screenPoint)) {
        ClearFocus();
    }
}

void InputField::AppendText(std::string_view utf8) {
    if (!interactable) {
        return;
    }
    // The limit covers the text already there: with a limit of 5 and 3 code points present, "abc"
    // adds only "ab".
    std::size_t count = Toolkit::Utf8Text::CodePointCount(text);
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (characterLimit != 0 && count >= characterLimit) {
            return;
        }
        // Moves `pos` past what it read, so skipping a line break below cannot repeat it; a
        // skipped break does not count towards the limit.
        const char32_t codePoint = Toolkit::Utf8Text::Next(utf8, pos);
        // Line breaks end a one-line entry rather than enter it.
        if (codePoint == U'\n' || codePoint == U'\r') {
            continue;
        }
        Toolkit::Utf8Text::Append(text, codePoint);
        ++count;
    }
}

void InputField::Backspace() {
    if (interactable && !text.empty()) {
        // Erases from the first byte of the last code point to the end, so a two-byte letter goes
        // as a whole and the text stays valid UTF-8.
        text.erase(Toolkit::Utf8Text::LastCodePointStart(text));
    }
}

void InputField::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
    if (interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this)) {
        Focus();
    }
}

void InputField::OnDisable() {
    if (IsFocused()) {
        ClearFocus();
    }
}

void InputField::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    text = fields.GetString("text", text);
    placeholder = fields.GetString("placeholder", placeholder);
    // Clamped before the cast, because -1 would wrap to a huge unsigned count; a negative limit
    // therefore means no limit.
    characterLimit = static_cast<std::size_t>(std::max(0, fields.GetInt("characterLimit", 0)));
    interactable = fields.GetBool("interactable", interactable);
    textColor = fields.GetColor("textColor", textColor);
    fontSize = fields.GetFloat("fontSize", fontSize);
}

}  // namespace Canvas
