#pragma once

#include "window/InputBridge.h"

namespace Window {

class FrameRenderer;
class GameWindow;

// The game's picture and typing. Bottom to top: what the scene's main camera
// sees (sprites, particles), then the screen toolkit's stage (its windows in
// sorting order), then the debug overlays' last frame. Typed text goes to the toolkit's focused
// text input.
class GameLayers {
  public:
    static void AddTo(FrameRenderer& frames);
    static InputBridge::TextSink ToolkitTextInput();
    // Both, for the game's window.
    static void Connect(GameWindow& window);
};

}  // namespace Window
