/*
 * Sorts each SDL event by type and passes it to the runtime's queues, to the application or to the
 * text and pointer sinks. Mouse positions go through ToScreen, which scales them to output pixels
 * and then lets the target's layout map them to the content. State kept between events filters the
 * stream: held_ pairs each release with an accepted press, while focused_ and minimized_ suppress
 * repeated window changes. The sinks are optional, and input meant for an unset one is dropped.
 */
#include "window/InputBridge.h"

#include <SDL.h>

#include <utility>

#include "engine/app/Application.h"
#include "engine/input/InputTypes.h"
#include "engine/time/Runtime.h"
#include "window/WindowTarget.h"

namespace Window {
namespace {

// The engine's pointer for an SDL mouse button; -1 for the others.
int PointerOf(Uint8 button) {
    // The result indexes held_, so it must stay within 0 to 2. SDL numbers the middle button
    // before the right one, hence the explicit mapping.
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

InputBridge::InputBridge(WindowTarget& target) : target_(target) {}

void InputBridge::SetTextSink(TextSink sink) {
    text_ = std::move(sink);
}

void InputBridge::SetPointerSink(PointerSink sink) {
    pointer_ = std::move(sink);
}

void InputBridge::Handle(const SDL_Event& event, Engine::Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(event, runtime);
            break;
        case SDL_MOUSEMOTION:
            MouseMotion(event, runtime);
            break;
        case SDL_MOUSEWHEEL:
            Wheel(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event, runtime);
            break;
        case SDL_TEXTINPUT:
            // Calling an empty std::function throws, so each callback is tested before use.
            if (text_.insert) {
                text_.insert(event.text.text);
            }
            break;
        case SDL_WINDOWEVENT:
            WindowEvent(event.window.event, runtime);
            break;
        default:
            break;
    }
}

void InputBridge::WindowEvent(std::uint8_t kind, Engine::Runtime& runtime) {
    switch (kind) {
        // SDL sends this kind for resizes by the user and by the program alike, so the layout
        // follows both.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            target_.UpdateLayout();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The window system may repeat a focus event; the game hears each change once.
            if (const bool gained = kind == SDL_WINDOWEVENT_FOCUS_GAINED; gained != focused_) {
                focused_ = gained;
                runtime.SetFocus(gained);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        // Restored and maximised both count as not minimised, so a window going straight from
        // minimised to maximised also ends the pause. Maximising a window that was already visible
        // changes nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Minimised is the desktop's form of the game going to the background.
            if (const bool minimized = kind == SDL_WINDOWEVENT_MINIMIZED; minimized != minimized_) {
                minimized_ = minimized;
                runtime.SetPause(minimized);
            }
            break;
        default:
            break;
    }
}

// Events carry window coordinates while the layout works in output pixels, so the scale comes
// first: at a scale of 2, window point (100, 50) is looked up as (200, 100). On a bar, x and y
// still receive the nearest content pixel.
bool InputBridge::ToScreen(int windowX, int windowY, float& x, float& y) const {
    Engine::Vector2 screen;
    const bool inside =
        target_.Layout().ToScreen(static_cast<float>(windowX) * target_.OutputScaleX(),
                                  static_cast<float>(windowY) * target_.OutputScaleY(), screen);
    x = screen.x;
    y = screen.y;
    return inside;
}

void InputBridge::MouseButton(const SDL_Event& event, Engine::Runtime& runtime) {
    const int pointer = PointerOf(event.button.button);
    if (pointer < 0) {
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    Engine::PointerEvent pointerEvent;
    pointerEvent.pointerId = pointer;
    // Worked out for releases too: a drag let go over a bar still ends, at the nearest content
    // pixel.
    const bool inside =
        ToScreen(event.button.x, event.button.y, pointerEvent.position.x, pointerEvent.position.y);
    if (down) {
        // A press on a bar touches nothing.
        if (!inside || held_[pointer]) {
            return;
        }
        // Marked before anything is sent on. A second press of a button already held is ignored
        // above, so each Down is followed by an Up before the next Down.
        held_[pointer] = true;
        pointerEvent.kind = Engine::PointerEvent::Kind::Down;
        if (pointer == 0 && pointer_.press) {
            pointer_.press(pointerEvent.position);
        }
    } else {
        // A release whose press was not accepted is dropped: pressing on a bar and letting go over
        // the content queues nothing.
        if (!held_[pointer]) {
            return;
        }
        held_[pointer] = false;
        pointerEvent.kind = Engine::PointerEvent::Kind::Up;
    }
    runtime.QueuePointer(pointerEvent);
}

// Queues one Move for each held button, all at the same position: with left and right down,
// pointers 0 and 1 both move. With no button held nothing is queued, so plain hovering does not
// reach the runtime.
void InputBridge::MouseMotion(const SDL_Event& event, Engine::Runtime& runtime) {
    Engine::PointerEvent pointerEvent;
    pointerEvent.kind = Engine::PointerEvent::Kind::Move;
    // The inside result is ignored on purpose of the drag: a held pointer that leaves the content
    // keeps moving along its edge.
    ToScreen(event.motion.x, event.motion.y, pointerEvent.position.x, pointerEvent.position.y);
    for (int pointer = 0; pointer < static_cast<int>(held_.size()); ++pointer) {
        if (held_[pointer]) {
            pointerEvent.pointerId = pointer;
            runtime.QueuePointer(pointerEvent);
        }
    }
}

void InputBridge::Wheel(const SDL_Event& event) {
    if (!pointer_.wheel) {
        return;
    }
    Engine::Vector2 screen;
    // A turn with the pointer on a bar scrolls nothing.
    if (!ToScreen(event.wheel.mouseX, event.wheel.mouseY, screen.x, screen.y)) {
        return;
    }
    // SDL reports a flipped direction when the system reverses scrolling. Undoing it gives the
    // sink one sign convention: a flipped preciseY of -1 arrives as 1.
    const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    pointer_.wheel(screen, {sign * event.wheel.preciseX, sign * event.wheel.preciseY});
}

void InputBridge::Key(const SDL_Event& event, Engine::Runtime& runtime) {
    const bool down = event.type == SDL_KEYDOWN;
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
            // A held Escape sends repeated key-downs; only the first is queued, so the runtime
            // sees one down and one up.
            if (event.key.repeat != 0) {
                break;
            }
            if (down) {
                runtime.QueueKeyDown(Engine::KeyCode::Escape);
            } else {
                runtime.QueueKeyUp(Engine::KeyCode::Escape);
            }
            break;
        case SDLK_BACKSPACE:
            // Repeats are let through here, unlike for the other keys, so holding Backspace goes
            // on deleting.
            if (down && text_.backspace) {
                text_.backspace();
            }
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Ignoring repeats makes a held Enter submit once.
            if (down && event.key.repeat == 0 && text_.submit) {
                text_.submit();
            }
            break;
        default:
            break;
    }
}

}  // namespace Window
