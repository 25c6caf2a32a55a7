/*
 * Opens the window in steps that can fail, then runs it from the engine's render hook. Each render
 * step draws and shows a frame first, then drains SDL's event queue into the input bridge, so
 * input taken here follows the picture just shown. Attach and Detach decide which runtime holds
 * the hook and receives the events.
 */
#include "window/GameWindow.h"

#include <SDL.h>

#include "engine/time/CallbackGuard.h"
#include "engine/time/Runtime.h"

namespace Window {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowTarget::Options& options,
                                             std::string& error) {
    if (!SdlLibrary::DisplayNamed()) {
        error = "no display named in DISPLAY or WAYLAND_DISPLAY";
        return nullptr;
    }
    auto library = std::make_unique<SdlLibrary>(SdlLibrary::Parts::VideoAndFonts);
    if (!library->Ok()) {
        error = library->Error();
        return nullptr;
    }
    std::unique_ptr<GameWindow> window(new GameWindow(std::move(library), options));
    if (!window->target_.Ok()) {
        error = window->target_.Error();
        return nullptr;
    }
    // Reached only with a working target, so a failed opening does not register for screenshots.
    window->frames_.RegisterScreenCapture();
    return window;
}

// The library member comes first: SDL starts before the target and stops after it.
GameWindow::GameWindow(std::unique_ptr<SdlLibrary> library, const WindowTarget::Options& options)
    : library_(std::move(library)), target_(options), frames_(target_), input_(target_) {}

// The hook captures this window, so it has to be cleared before the window goes.
GameWindow::~GameWindow() {
    Detach();
}

void GameWindow::Attach(Engine::Runtime& runtime) {
    runtime_ = &runtime;
    runtime.SetRenderHook([this] { RunRenderStep(); });
}

void GameWindow::Detach() {
    // The runtime may have gone first; only the current one still holds our hook.
    if (runtime_ != nullptr && Engine::Runtime::Current() == runtime_) {
        runtime_->SetRenderHook(nullptr);
    }
    runtime_ = nullptr;
}

void GameWindow::RunRenderStep() {
    frames_.RenderFrame();
    PumpEvents();
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Events polled with no runtime attached are dropped, not kept for a later Attach.
        if (runtime_ != nullptr) {
            Engine::CallbackGuard::Run([&] { input_.Handle(event, *runtime_); });
        }
    }
}

}  // namespace Window
