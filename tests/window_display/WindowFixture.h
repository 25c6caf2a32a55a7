#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputTypes.h"
#include "support/EngineFixture.h"
#include "window/GameWindow.h"

namespace BrixelTest {

// A real window on the test's display (the tests run under xvfb-run) attached
// to the fixture's runtime, and the pointer events the engine hands on.
class WindowFixture : public EngineFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Resizes the window and waits (bounded) until the renderer sees the new size.
    void ResizeWindow(int width, int height);
    void PushButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT);
    void PushMotion(int x, int y);
    void PushKey(bool down, SDL_Keycode key);
    void PushText(const char* text);
    void PushQuit();
    // "Down 0 at 10.5,19.5" for each pointer event the engine handed on.
    std::vector<std::string> PointerLog() const { return pointerLog_; }

    std::unique_ptr<Window::GameWindow> window_;

  private:
    std::vector<std::string> pointerLog_;
    int listener_ = 0;
};

}  // namespace BrixelTest
