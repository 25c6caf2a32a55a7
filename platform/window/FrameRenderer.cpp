/*
 * Builds and shows one frame at a time: the producers fill a shared command list in the order they
 * were added, the drawer replays it onto the target, and the target ends the frame. It also offers
 * the last frame for screen captures.
 */
#include "window/FrameRenderer.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/CallbackGuard.h"
#include "window/PngFile.h"
#include "window/RenderTarget.h"

namespace Window {

FrameRenderer::FrameRenderer(RenderTarget& target) : target_(target), drawer_(target.Renderer()) {}

FrameRenderer::~FrameRenderer() {
    // The registered capturer holds `this`, so it must not outlive the object.
    Engine::ScreenCapture::Unregister(captureToken_);
}

void FrameRenderer::AddProducer(Producer producer) {
    producers_.push_back(std::move(producer));
}

void FrameRenderer::RenderFrame() {
    // Without a begun frame no producer runs and the count stays as it was.
    if (!target_.BeginFrame()) {
        return;
    }
    const int width = target_.Width();
    const int height = target_.Height();
    // Updated before the producers run, so they see the size they are drawing for.
    if (Engine::Application::ScreenWidth() != width ||
        Engine::Application::ScreenHeight() != height) {
        Engine::Application::SetScreenSize(width, height);
    }
    list_.Clear();
    // One producer failing leaves the others' part of the frame standing.
    for (const Producer& producer : producers_) {
        Engine::CallbackGuard::Run([&] { producer(list_, width, height); });
    }
    drawer_.Draw(list_, width, height);
    target_.EndFrame();
    ++framesDrawn_;
}

void FrameRenderer::RegisterScreenCapture() {
    // Gives up the former registration first, because its token is about to be overwritten.
    Engine::ScreenCapture::Unregister(captureToken_);
    Engine::ScreenCapture::Capturer capturer;
    capturer.readLastFrame = [this](Engine::PixelImage& out) { return target_.ReadLastFrame(out); };
    capturer.writePng = [](const Engine::PixelImage& image, const std::filesystem::path& path) {
        std::string error;
        if (!PngFile::Write(path, image, error)) {
            Engine::LogConsole::Write(Engine::LogType::Error, "[ScreenCapture]" + error);
            return false;
        }
        return true;
    };
    captureToken_ = Engine::ScreenCapture::Register(std::move(capturer));
}

}  // namespace Window
