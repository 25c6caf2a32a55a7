#pragma once

#include <string>

#include "window/RenderTarget.h"

struct SDL_Surface;

namespace Window {

// A software renderer drawing into a picture in memory: needs no display.
class OffscreenTarget : public RenderTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget() override;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False (with Error()) when SDL could not make the surface or the renderer.
    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }

    SDL_Renderer* Renderer() override { return renderer_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool BeginFrame() override;
    void EndFrame() override;
    bool ReadLastFrame(Engine::PixelImage& out) override;

  private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool drawn_ = false;
    std::string error_;
};

}  // namespace Window
