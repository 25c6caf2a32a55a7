/*
 * Answers input queries by forwarding them to the InputState of whichever Runtime is current at
 * the moment of the call. Nothing is cached here, so a change of Runtime shows in the next query.
 * Mouse button queries are range-checked, turned into key codes and sent through the key queries.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/time/Runtime.h"

namespace Engine {
namespace {

InputState* State() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->Inputs() : nullptr;
}

// Relies on the mouse codes being consecutive: button 2 gives 323 + 2 = 325, Mouse2. Callers check
// ValidButton first, since 3 would give 326, which no enumerator names.
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool ValidButton(int button) {
    return button >= 0 && button <= 2;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    InputState* s = State();
    return s != nullptr && s->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputState* s = State();
    return s != nullptr && s->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputState* s = State();
    return s != nullptr && s->GetKeyUp(key);
}

bool Input::AnyKeyDown() {
    InputState* s = State();
    return s != nullptr && s->AnyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && GetKeyUp(MouseKey(button));
}

Vector3 Input::MousePosition() {
    InputState* s = State();
    Vector2 p = s != nullptr ? s->PointerPosition() : Vector2{};
    return {p.x, p.y, 0};
}

int Input::TouchCount() {
    InputState* s = State();
    return s != nullptr ? static_cast<int>(s->Touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    // Also covers the case of no Runtime: the count is then 0, so any index throws before State()
    // is dereferenced below.
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("Index out of bounds.");
    }
    return State()->Touches()[static_cast<std::size_t>(index)];
}

const std::vector<PointerEvent>& Input::PointerEvents() {
    // Static so that the returned reference outlives the call when there is no state.
    static const std::vector<PointerEvent> none;
    InputState* s = State();
    return s != nullptr ? s->FramePointerEvents() : none;
}

int Input::AddPointerListener(InputState::PointerListener listener) {
    InputState* s = State();
    // 0 means nothing was registered; InputState hands out ids from 1.
    return s != nullptr ? s->AddPointerListener(std::move(listener)) : 0;
}

void Input::RemovePointerListener(int id) {
    if (InputState* s = State()) {
        s->RemovePointerListener(id);
    }
}

}  // namespace Engine
