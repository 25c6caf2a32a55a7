#include "window/SdlLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace Window {

SdlLibrary::SdlLibrary(Parts parts) {
    const std::uint32_t wanted = parts == Parts::VideoAndFonts ? SDL_INIT_VIDEO : 0;
    if (wanted != 0) {
        if (SDL_InitSubSystem(wanted) != 0) {
            error_ = SDL_GetError();
            return;
        }
        subsystems_ = wanted;
        // Without a reachable display SDL falls back to drivers that show nothing.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver != nullptr ? driver : "";
        if (name.empty() || name == "offscreen" || name == "dummy") {
            error_ = "no display reached (SDL video driver '" + name + "')";
            return;
        }
    }
    if (TTF_Init() != 0) {
        error_ = TTF_GetError();
        return;
    }
    fonts_ = true;
    ok_ = true;
}

SdlLibrary::~SdlLibrary() {
    if (fonts_) {
        TTF_Quit();
    }
    if (subsystems_ != 0) {
        SDL_QuitSubSystem(subsystems_);
    }
    // The last user also lets SDL release what it holds beyond its subsystems.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0 && TTF_WasInit() == 0) {
        SDL_Quit();
    }
}

bool SdlLibrary::DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace Window
