#pragma once

#include <string>

#include "window/Letterbox.h"
#include "window/RenderTarget.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Window {

// A resizable desktop window. Frames are drawn into a texture of the content's
// size, which is then shown letter-boxed (black bars where the window's aspect
// differs from the design's); the texture keeps the last frame for reading back.
class WindowTarget : public RenderTarget {
  public:
    struct Options {
        std::string title = "Brixel";
        int width = 405;
        int height = 720;
        int aspectWidth = 9;
        int aspectHeight = 16;
        // Tests draw into a window nobody sees.
        bool hidden = false;
    };

    // Needs SDL's video subsystem (SdlLibrary). Check Ok().
    explicit WindowTarget(const Options& options);
    ~WindowTarget() override;
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    SDL_Window* NativeWindow() { return window_; }
    // The content area in the window's output pixels, as of the last Layout().
    const Letterbox& Layout() const { return letterbox_; }
    // Fits the content to the window's present output size.
    void UpdateLayout();
    // Output pixels per window coordinate (above 1 on high-density screens).
    float OutputScaleX() const;
    float OutputScaleY() const;

    SDL_Renderer* Renderer() override { return renderer_; }
    int Width() const override { return letterbox_.Content().width; }
    int Height() const override { return letterbox_.Content().height; }
    bool BeginFrame() override;
    void EndFrame() override;
    bool ReadLastFrame(Engine::PixelImage& out) override;

  private:
    bool EnsureContentTexture();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* content_ = nullptr;
    int contentWidth_ = 0;
    int contentHeight_ = 0;
    Letterbox letterbox_;
    bool drawn_ = false;
    std::string error_;
};

}  // namespace Window
