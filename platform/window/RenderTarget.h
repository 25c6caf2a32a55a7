#pragma once

#include "engine/render/PixelImage.h"

struct SDL_Renderer;

namespace Window {

// Where a frame is drawn: an SDL renderer with a content area of a size.
// A frame is BeginFrame, the drawing, EndFrame.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;

    virtual SDL_Renderer* Renderer() = 0;
    // The content's size in pixels: what the producers draw into.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Clears the content to black and points the renderer at it; false when
    // there is nothing to draw into (a minimised window).
    virtual bool BeginFrame() = 0;
    // Shows the frame.
    virtual void EndFrame() = 0;
    // The last drawn frame's content; false before the first frame.
    virtual bool ReadLastFrame(Engine::PixelImage& out) = 0;
};

}  // namespace Window
