#pragma once

#include "window/InputBridge.h"

namespace Window {

class FrameRenderer;
class GameWindow;

// The game's picture and input. Bottom to top: what the scene's main camera
// sees (sprites, particles), then the screen toolkit's stage (its windows in
// sorting order), then the canvases (the template pages), then the host's
// toast, then the debug overlays' last frame. Typed text goes to the focused canvas entry field,
// else to the toolkit's focused text input; a press outside the focused
// canvas field ends its editing; the wheel scrolls the canvas scroll view
// under the pointer; a press on a canvas graphic does not reach the toolkit.
class GameLayers {
  public:
    static void AddTo(FrameRenderer& frames);
    static InputBridge::TextSink ToolkitTextInput();
    static InputBridge::PointerSink CanvasPointer();
    // All, for the game's window.
    static void Connect(GameWindow& window);
};

}  // namespace Window
