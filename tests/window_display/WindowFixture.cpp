/*
 * Opens a game window for each test and feeds it made-up SDL events, while a listener turns the
 * engine's pointer events into lines of text. The Push helpers only queue an event for this window
 * or the application; it is handled when the test runs frames. TearDown undoes SetUp in reverse,
 * removing the listener before the window goes.
 */
#include "WindowFixture.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/input/Input.h"

namespace BrixelTest {
namespace {

std::string Describe(const Engine::PointerEvent& event) {
    // The kind's numeric value is the index, so the order of the names must follow the order of
    // the enum.
    static const char* const kKinds[] = {"Down", "Move", "Up"};
    char text[96];
    std::snprintf(text, sizeof text, "%s %d at %.1f,%.1f", kKinds[static_cast<int>(event.kind)],
                  event.pointerId, event.position.x, event.position.y);
    return text;
}

}  // namespace

void WindowFixture::SetUp() {
    std::string error;
    window_ = Window::GameWindow::Open({}, error);
    // A failed open stops here with the reason, before the empty window_ is used below.
    ASSERT_TRUE(window_) << "no window: " << error;
    window_->Attach(Runtime());
    listener_ = Engine::Input::AddPointerListener(
        [this](const Engine::PointerEvent& event) { pointerLog_.push_back(Describe(event)); });
    // The window's own first events (shown, exposed ...) go before the test's.
    RunFrames(2);
}

void WindowFixture::TearDown() {
    // The listener captures this fixture, so it must not stay registered after the test.
    Engine::Input::RemovePointerListener(listener_);
    window_.reset();
}

void WindowFixture::ResizeWindow(int width, int height) {
    SDL_SetWindowSize(window_->Target().NativeWindow(), width, height);
    // The window system may apply the size later, so frames run until the renderer reports it, for
    // up to 100 tries with a 10 ms pause after each.
    for (int i = 0; i < 100; ++i) {
        RunFrames(1);
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(window_->Target().Renderer(), &w, &h);
        if (w == width && h == height) {
            // One more frame is run at the new size, so that what a test reads was drawn with it.
            RunFrames(1);
            return;
        }
        SDL_Delay(10);
    }
    FAIL() << "the window did not take the size " << width << " x " << height;
}

void WindowFixture::PushButton(bool down, int x, int y, Uint8 button) {
    SDL_Event event;
    // Zeroing the whole event gives the fields not set below a defined value.
    std::memset(&event, 0, sizeof event);
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(window_->Target().NativeWindow());
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void WindowFixture::PushMotion(int x, int y) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window_->Target().NativeWindow());
    // The button state stays zero even during a drag, so a drag is known only by the press queued
    // before it.
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void WindowFixture::PushKey(bool down, SDL_Keycode key) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window_->Target().NativeWindow());
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Only the key code is filled in; the scan code and modifiers stay zero.
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void WindowFixture::PushText(const char* text) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(window_->Target().NativeWindow());
    // Longer text is cut to fit SDL's fixed buffer, and the last byte, zeroed above, ends the
    // string.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

void WindowFixture::PushQuit() {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    // The quit event belongs to the application and carries no window ID.
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace BrixelTest
