#include "window/GameLayers.h"

#include <memory>

#include "engine/gui/DebugGui.h"
#include "engine/render/SceneDraw.h"
#include "toolkit/Root.h"
#include "toolkit/TextInput.h"
#include "window/FrameRenderer.h"
#include "window/GameWindow.h"

namespace Window {

void GameLayers::AddTo(FrameRenderer& frames) {
    // The scene drawer keeps its working lists from frame to frame.
    auto scene = std::make_shared<Engine::SceneDraw>();
    frames.AddProducer([scene](Engine::DrawList& list, int width, int height) {
        scene->Collect(list, width, height);
    });
    frames.AddProducer([](Engine::DrawList& list, int width, int height) {
        if (Toolkit::Root* root = Toolkit::Root::Instance(); root != nullptr) {
            root->CollectDraw(list, static_cast<float>(width), static_cast<float>(height));
        }
    });
    // The debug overlays lie on top of everything.
    frames.AddProducer([](Engine::DrawList& list, int, int) { Engine::DebugGui::Collect(list); });
}

InputBridge::TextSink GameLayers::ToolkitTextInput() {
    return {[](std::string_view text) { Toolkit::TextInput::FocusedInsert(text); },
            [] { Toolkit::TextInput::FocusedBackspace(); },
            [] { Toolkit::TextInput::FocusedSubmit(); }};
}

void GameLayers::Connect(GameWindow& window) {
    AddTo(window.Frames());
    window.Input().SetTextSink(ToolkitTextInput());
}

}  // namespace Window
