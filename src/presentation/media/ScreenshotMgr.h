#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/mgr/BaseComponentMgr.h"
#include "engine/render/PixelImage.h"
#include "engine/time/Routine.h"

namespace QuorelCore {

// Saves a screenshot of the last drawn frame to a PNG file at the end of the current frame,
// through the engine's screen capture. It has no phase work of its own. Main thread only.
class ScreenshotMgr : public BaseComponentMgr<ScreenshotMgr> {
  public:
    std::string fileName = "Screenshot.png";
    int32_t captureX = 0;
    int32_t captureY = 0;
    int32_t captureWidth = 720;
    int32_t captureHeight = 1280;

    // The whole screen, to ScreenshotFolder() / fileName.
    void CaptureScreenshot();
    // The rectangle (captureX, captureY, captureWidth, captureHeight) of the screen, in pixels
    // from its top-left corner, as an opaque picture to CustomCaptureFolder() / fileName. The
    // part outside the screen is left out.
    void CustomCaptureScreenshot();

    // Where the engine puts whole-screen captures: the persistent data folder.
    static std::filesystem::path ScreenshotFolder();
    // The app's own folder (its data folder without the asset part).
    static std::filesystem::path CustomCaptureFolder();

    // Whether the last capture wrote its file (false until one has run).
    bool LastCaptureSucceeded() const { return lastSucceeded_; }

  private:
    Engine::Routine CaptureRoutine(bool whole);
    bool CaptureWhole();
    bool CaptureRect();

    Engine::PixelImage frame_;
    Engine::PixelImage crop_;
    bool lastSucceeded_ = false;
};

}  // namespace QuorelCore
