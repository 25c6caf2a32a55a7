#pragma once

#include <memory>
#include <string>

#include "window/FrameRenderer.h"
#include "window/InputBridge.h"
#include "window/SdlLibrary.h"
#include "window/WindowTarget.h"

namespace Engine {
class Runtime;
}

namespace Window {

// The game's desktop window: a letter-boxed WindowTarget, the frame renderer
// the engine's render hook runs after LateUpdate, and the input bridge fed by
// the window's events after each frame is shown. It is the screenshot source
// while it lives.
class GameWindow {
  public:
    // Null, with `error` saying why, when there is no display or SDL fails.
    static std::unique_ptr<GameWindow> Open(const WindowTarget::Options& options,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Becomes the runtime's render step (until Detach or destruction).
    void Attach(Engine::Runtime& runtime);
    void Detach();
    // Draws and shows one frame, then queues the window's waiting events.
    void RunRenderStep();
    // Queues the window's waiting events on the attached runtime's input.
    void PumpEvents();

    FrameRenderer& Frames() { return frames_; }
    InputBridge& Input() { return input_; }
    WindowTarget& Target() { return target_; }

  private:
    GameWindow(std::unique_ptr<SdlLibrary> library, const WindowTarget::Options& options);

    std::unique_ptr<SdlLibrary> library_;
    WindowTarget target_;
    FrameRenderer frames_;
    InputBridge input_;
    Engine::Runtime* runtime_ = nullptr;
};

}  // namespace Window
