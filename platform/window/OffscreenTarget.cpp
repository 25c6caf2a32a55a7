/*
 * Draws frames with SDL's software renderer into a surface this object owns. The constructor stops
 * at the first failure and keeps SDL's message, and a missing renderer then makes BeginFrame
 * return false. EndFrame marks that there is a picture for ReadLastFrame to read.
 */
#include "window/OffscreenTarget.h"

#include <SDL.h>

#include <algorithm>

#include "window/RendererPixels.h"

namespace Window {

OffscreenTarget::OffscreenTarget(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        error_ = SDL_GetError();
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

bool OffscreenTarget::BeginFrame() {
    if (renderer_ == nullptr) {
        return false;
    }
    // Clip and blend mode persist in the renderer, so the previous frame's clip would otherwise
    // cut off this one's drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void OffscreenTarget::EndFrame() {
    SDL_RenderPresent(renderer_);
    drawn_ = true;
}

bool OffscreenTarget::ReadLastFrame(Engine::PixelImage& out) {
    return drawn_ && RendererPixels::Read(renderer_, width_, height_, out);
}

}  // namespace Window
