#pragma once

#include "engine/render/PixelImage.h"

struct SDL_Renderer;

namespace Window {

// Reads what the renderer's current target holds.
class RendererPixels {
  public:
    // The top-left width x height pixels as RGBA; false (logged) when SDL refuses.
    static bool Read(SDL_Renderer* renderer, int width, int height, Engine::PixelImage& out);
};

}  // namespace Window
