#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/PixelImage.h"

namespace Engine {

// The engine's screenshots. Whoever draws the screen (the window, or the
// off-screen target of a headless screenshot run) registers how to read its
// last drawn frame and how to write a picture as PNG; without one, every
// capture fails with a logged warning.
class ScreenCapture {
  public:
    struct Capturer {
        // Fills the image with the last drawn frame; false when none was drawn.
        std::function<bool(PixelImage&)> readLastFrame;
        // Writes the image as a PNG file; false (logged by the writer) on failure.
        std::function<bool(const PixelImage&, const std::filesystem::path&)> writePng;
    };

    // Returns a token for Unregister; a later registration replaces an earlier one.
    static int Register(Capturer capturer);
    // Only the registration with that token is removed.
    static void Unregister(int token);
    static bool Available();

    // The last drawn frame, whole.
    static bool CaptureScreenshot(PixelImage& out);
    // The last drawn frame written as PNG to `path`.
    static bool CaptureScreenshotAsPNG(const std::filesystem::path& path);
    // Any picture written as PNG (a part of the screen, say) by the registered writer.
    static bool WritePNG(const PixelImage& image, const std::filesystem::path& path);
};

}  // namespace Engine
