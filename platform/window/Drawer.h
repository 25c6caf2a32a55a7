#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "window/FontCache.h"
#include "window/TextCache.h"
#include "window/TextureCache.h"

namespace Window {

// Draws a frame's DrawList with one SDL renderer, in the list's order, into
// the renderer's current target. Pictures, fonts and texts are cached for the
// renderer's lifetime; steady frames allocate nothing.
class Drawer {
  public:
    explicit Drawer(SDL_Renderer* renderer);
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    // `width` x `height`: the target's size in pixels (the outermost clip).
    void Draw(const Engine::DrawList& list, int width, int height);

    TextureCache& Textures() { return textures_; }
    TextCache& Texts() { return texts_; }

  private:
    struct Clip {
        SDL_Rect rect;
        bool empty;
    };
    void Execute(const Engine::DrawCommand& command);
    void FillRect(const Engine::DrawCommand& command, Engine::Color color);
    void Ellipse(const Engine::DrawCommand& command);
    void Image(const Engine::DrawCommand& command);
    void Text(const Engine::DrawCommand& command);
    void PushClip(const Engine::PixelRect& rect);
    void PopClip();
    void ApplyClip();
    // Fills the polygon of `ring_` (a fan about its first point) in one colour.
    void FillFan(SDL_Color color);
    void PushRingPoint(const Engine::DrawCommand& command, float localX, float localY);

    SDL_Renderer* renderer_;
    FontCache fonts_;
    TextureCache textures_;
    TextCache texts_;
    std::vector<Clip> clips_;
    Clip base_{};
    std::vector<SDL_FPoint> ring_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Window
