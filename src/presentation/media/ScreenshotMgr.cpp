#include "presentation/media/ScreenshotMgr.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/render/ScreenCapture.h"
#include "presentation/resources/PathUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void ScreenshotMgr::CaptureScreenshot() {
    StartRoutine(CaptureRoutine(true));
}

void ScreenshotMgr::CustomCaptureScreenshot() {
    StartRoutine(CaptureRoutine(false));
}

std::filesystem::path ScreenshotMgr::ScreenshotFolder() {
    return Engine::Application::PersistentDataPath();
}

std::filesystem::path ScreenshotMgr::CustomCaptureFolder() {
    return PathUtil::ProjectPath();
}

Engine::Routine ScreenshotMgr::CaptureRoutine(bool whole) {
    // The frame must be drawn completely before it is read.
    co_await Engine::Wait::EndOfFrame{};
    lastSucceeded_ = whole ? CaptureWhole() : CaptureRect();
}

bool ScreenshotMgr::CaptureWhole() {
    return Engine::ScreenCapture::CaptureScreenshotAsPNG(ScreenshotFolder() / fileName);
}

bool ScreenshotMgr::CaptureRect() {
    const std::filesystem::path path = CustomCaptureFolder() / fileName;
    if (!Engine::ScreenCapture::CaptureScreenshot(frame_)) {
        // Without a capturer the engine has said so already.
        if (Engine::ScreenCapture::Available()) {
            LogUtil::LogWarning("[ScreenshotMgr]no frame to capture for " + path.string());
        }
        return false;
    }
    // In 64 bits, so that no rectangle set from outside can overflow.
    const int64_t left = std::max<int64_t>(captureX, 0);
    const int64_t top = std::max<int64_t>(captureY, 0);
    const int64_t right =
        std::min<int64_t>(int64_t{captureX} + std::max<int64_t>(captureWidth, 0), frame_.width);
    const int64_t bottom =
        std::min<int64_t>(int64_t{captureY} + std::max<int64_t>(captureHeight, 0), frame_.height);
    if (right <= left || bottom <= top) {
        LogUtil::LogWarning("[ScreenshotMgr]capture rectangle outside the screen for " +
                            path.string());
        return false;
    }
    crop_.Resize(static_cast<int>(right - left), static_cast<int>(bottom - top));
    for (int y = static_cast<int>(top); y < bottom; ++y) {
        for (int x = static_cast<int>(left); x < right; ++x) {
            auto pixel = frame_.Pixel(x, y);
            pixel[3] = 255;  // an RGB picture: no transparency
            crop_.SetPixel(x - static_cast<int>(left), y - static_cast<int>(top), pixel);
        }
    }
    return Engine::ScreenCapture::WritePNG(crop_, path);
}

}  // namespace QuorelCore
