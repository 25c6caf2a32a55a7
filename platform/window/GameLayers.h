#pragma once

namespace Window {

class FrameRenderer;

// The game's picture, bottom to top: the screen toolkit's stage (its windows
// in sorting order) over whatever the renderer already draws.
class GameLayers {
  public:
    static void AddTo(FrameRenderer& frames);
};

}  // namespace Window
