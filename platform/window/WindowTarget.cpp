/*
 * Draws each frame into an off-screen texture and then copies that texture into the letter-boxed
 * part of an SDL window. BeginFrame refits the layout, makes the texture match it and directs
 * drawing there; EndFrame turns back to the window, copies and presents. Because the texture
 * outlives the frame, ReadLastFrame can fetch its pixels afterwards. A failed construction leaves
 * renderer_ null, which BeginFrame checks for.
 */
#include "window/WindowTarget.h"

#include <SDL.h>

#include "window/RendererPixels.h"

namespace Window {
namespace {

// Falls back to software rendering when no accelerated renderer can be made; the result is null
// only if both attempts fail.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
    // Drawing happens in a texture first, so the renderer must draw into textures.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return renderer;
}

}  // namespace

WindowTarget::WindowTarget(const Options& options)
    : letterbox_(options.aspectWidth, options.aspectHeight) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_ == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = MakeRenderer(window_);
    if (renderer_ == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    UpdateLayout();
}

// Goes in reverse order of creation, since the texture belongs to the renderer and the renderer to
// the window.
WindowTarget::~WindowTarget() {
    if (content_ != nullptr) {
        SDL_DestroyTexture(content_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

// Keeps the previous fit when the output size cannot be read.
void WindowTarget::UpdateLayout() {
    int width = 0;
    int height = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return;
    }
    letterbox_.Fit(width, height);
}

// A window 405 coordinates wide with 810 output pixels gives 2.0. A size of zero on either side
// gives 1.0, which also avoids dividing by zero.
float WindowTarget::OutputScaleX() const {
    int windowWidth = 0;
    int outputWidth = 0;
    SDL_GetWindowSize(window_, &windowWidth, nullptr);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, nullptr);
    return windowWidth > 0 && outputWidth > 0 ? static_cast<float>(outputWidth) / windowWidth
                                              : 1.0f;
}

float WindowTarget::OutputScaleY() const {
    int windowHeight = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(window_, nullptr, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, nullptr, &outputHeight);
    return windowHeight > 0 && outputHeight > 0 ? static_cast<float>(outputHeight) / windowHeight
                                                : 1.0f;
}

// Reuses the texture while the content size is unchanged. A new size discards the old picture, so
// drawn_ is reset and ReadLastFrame refuses until another EndFrame.
bool WindowTarget::EnsureContentTexture() {
    const int width = Width();
    const int height = Height();
    if (content_ != nullptr && width == contentWidth_ && height == contentHeight_) {
        return true;
    }
    if (content_ != nullptr) {
        SDL_DestroyTexture(content_);
        content_ = nullptr;
        drawn_ = false;
    }
    if (width <= 0 || height <= 0) {
        return false;
    }
    content_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width,
                                 height);
    if (content_ == nullptr) {
        error_ = SDL_GetError();
        return false;
    }
    contentWidth_ = width;
    contentHeight_ = height;
    return true;
}

bool WindowTarget::BeginFrame() {
    if (renderer_ == nullptr) {
        return false;
    }
    UpdateLayout();
    if (!EnsureContentTexture() || SDL_SetRenderTarget(renderer_, content_) != 0) {
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

// Needs a BeginFrame that returned true, since content_ is used unchecked here.
void WindowTarget::EndFrame() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Paints the whole window black, which leaves the bars around the content area.
    SDL_RenderClear(renderer_);
    const Letterbox::Area& area = letterbox_.Content();
    const SDL_Rect place{area.x, area.y, area.width, area.height};
    // Copies the pixels as they are; blending would let any alpha left in the content mix with the
    // black behind it.
    SDL_SetTextureBlendMode(content_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, content_, nullptr, &place);
    SDL_RenderPresent(renderer_);
    drawn_ = true;
}

// Uses the texture's stored size, not Width() and Height(), because UpdateLayout may have changed
// those since the frame was drawn.
bool WindowTarget::ReadLastFrame(Engine::PixelImage& out) {
    if (!drawn_ || content_ == nullptr || SDL_SetRenderTarget(renderer_, content_) != 0) {
        return false;
    }
    const bool read = RendererPixels::Read(renderer_, contentWidth_, contentHeight_, out);
    // Restores the window as target even when the read failed, so later drawing does not land in
    // the kept frame.
    SDL_SetRenderTarget(renderer_, nullptr);
    return read;
}

}  // namespace Window
