/*
 * Copies the renderer's pixels into a tightly packed RGBA picture, sized beforehand because SDL
 * writes through a bare pointer.
 */
#include "window/RendererPixels.h"

#include <SDL.h>

#include <string>

#include "engine/app/LogConsole.h"

namespace Window {

bool RendererPixels::Read(SDL_Renderer* renderer, int width, int height, Engine::PixelImage& out) {
    if (renderer == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    out.Resize(width, height);
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width * 4) !=
        0) {
        Engine::LogConsole::Write(
            Engine::LogType::Warning,
            std::string("[Window]reading the frame failed: ") + SDL_GetError());
        // A refused read leaves an empty picture, whereas the argument check above leaves out as
        // it was.
        out.Resize(0, 0);
        return false;
    }
    return true;
}

}  // namespace Window
