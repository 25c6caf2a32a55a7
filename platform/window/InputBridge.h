#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/MathTypes.h"

union SDL_Event;

namespace Engine {
class Runtime;
}

namespace Window {

class WindowTarget;

// Turns the window's SDL events into the engine's input: mouse buttons as
// pointer events (pointer 0 the left button, 1 the right, 2 the middle) in
// screen pixels of the content (origin bottom left), Escape as the engine's
// key, closing the window as the application's quit request, typed text to
// whatever text field has the focus, wheel turns over the content to the
// pointer sink, the window's focus as the application's focus and minimising
// it as the application's pause.
class InputBridge {
  public:
    struct TextSink {
        std::function<void(std::string_view)> insert;
        std::function<void()> backspace;
        std::function<void()> submit;
    };

    struct PointerSink {
        // A left press on the content, before its pointer event is queued.
        std::function<void(Engine::Vector2 screen)> press;
        // Wheel notches (y positive away from the player) at a screen point of the content.
        std::function<void(Engine::Vector2 screen, Engine::Vector2 notches)> wheel;
    };

    explicit InputBridge(WindowTarget& target);

    void SetTextSink(TextSink sink);
    void SetPointerSink(PointerSink sink);
    // Hands the event on to the runtime's input queue (applied in its next frame).
    void Handle(const SDL_Event& event, Engine::Runtime& runtime);

  private:
    void MouseButton(const SDL_Event& event, Engine::Runtime& runtime);
    void MouseMotion(const SDL_Event& event, Engine::Runtime& runtime);
    void Key(const SDL_Event& event, Engine::Runtime& runtime);
    void Wheel(const SDL_Event& event);
    void WindowEvent(std::uint8_t kind, Engine::Runtime& runtime);
    // Window coordinates to content screen pixels; false on a bar.
    bool ToScreen(int windowX, int windowY, float& x, float& y) const;

    WindowTarget& target_;
    TextSink text_;
    PointerSink pointer_;
    // Buttons whose press landed on the content: only they move and come up.
    std::array<bool, 3> held_{};
    bool focused_ = true;
    bool minimized_ = false;
};

}  // namespace Window
