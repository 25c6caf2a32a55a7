/*
 * Passes screenshot requests to the one registered capturer, held in a function-local static. Each
 * capture call first checks Available and otherwise logs a warning and returns false. Register
 * hands out a token, and Unregister needs that token to remove the registration.
 */
#include "engine/render/ScreenCapture.h"

#include <string>
#include <utility>

#include "engine/app/LogConsole.h"

namespace Engine {
namespace {

struct Registration {
    int token = 0;
    ScreenCapture::Capturer capturer;
};

Registration& Current() {
    static Registration registration;
    return registration;
}

// Counts up and is never reset, so the first token is 1 and 0 can mean no registration.
int& LastToken() {
    static int token = 0;
    return token;
}

bool Refuse(const char* what) {
    LogConsole::Write(LogType::Warning,
                      std::string("[ScreenCapture]") + what + ": nothing draws the screen");
    return false;
}

}  // namespace

int ScreenCapture::Register(Capturer capturer) {
    Registration& current = Current();
    current.token = ++LastToken();
    current.capturer = std::move(capturer);
    return current.token;
}

void ScreenCapture::Unregister(int token) {
    Registration& current = Current();
    // A replaced owner cannot remove its successor: after tokens 1 and 2 are given out,
    // Unregister(1) does nothing.
    if (token != 0 && current.token == token) {
        current = Registration{};
    }
}

bool ScreenCapture::Available() {
    const Capturer& capturer = Current().capturer;
    // Both functions must be set, so the callers below can call either without checking it.
    return capturer.readLastFrame && capturer.writePng;
}

bool ScreenCapture::CaptureScreenshot(PixelImage& out) {
    if (!Available()) {
        return Refuse("CaptureScreenshot");
    }
    return Current().capturer.readLastFrame(out);
}

bool ScreenCapture::CaptureScreenshotAsPNG(const std::filesystem::path& path) {
    if (!Available()) {
        return Refuse("CaptureScreenshotAsPNG");
    }
    PixelImage frame;
    // Reads first, so without a frame the writer is not called.
    if (!Current().capturer.readLastFrame(frame)) {
        LogConsole::Write(LogType::Warning,
                          "[ScreenCapture]no frame drawn yet for " + path.string());
        return false;
    }
    return Current().capturer.writePng(frame, path);
}

bool ScreenCapture::WritePNG(const PixelImage& image, const std::filesystem::path& path) {
    if (!Available()) {
        return Refuse("WritePNG");
    }
    return Current().capturer.writePng(image, path);
}

}  // namespace Engine
