#include "window/GameLayers.h"

#include <memory>

#include "canvas/CanvasDraw.h"
#include "canvas/GraphicRaycaster.h"
#include "canvas/InputField.h"
#include "canvas/ScrollRect.h"
#include "engine/gui/DebugGui.h"
#include "engine/render/SceneDraw.h"
#include "toolkit/Root.h"
#include "toolkit/StageInput.h"
#include "toolkit/TextInput.h"
#include "window/FrameRenderer.h"
#include "window/GameWindow.h"
#include "window/ToastLayer.h"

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
    auto canvases = std::make_shared<Canvas::CanvasDraw>();
    frames.AddProducer([canvases](Engine::DrawList& list, int width, int height) {
        canvases->Collect(list, width, height);
    });
    // The phone's toast, then the debug overlays, lie on top of everything.
    frames.AddProducer(&ToastLayer::Collect);
    frames.AddProducer([](Engine::DrawList& list, int, int) { Engine::DebugGui::Collect(list); });
}

InputBridge::TextSink GameLayers::ToolkitTextInput() {
    using Canvas::InputField;
    // A focused canvas field takes the keys; the toolkit's input has them otherwise.
    return {[](std::string_view text) {
                if (InputField* field = InputField::Focused(); field != nullptr) {
                    field->AppendText(text);
                } else {
                    Toolkit::TextInput::FocusedInsert(text);
                }
            },
            [] {
                if (InputField* field = InputField::Focused(); field != nullptr) {
                    field->Backspace();
                } else {
                    Toolkit::TextInput::FocusedBackspace();
                }
            },
            [] {
                if (InputField::Focused() != nullptr) {
                    InputField::ClearFocus();
                } else {
                    Toolkit::TextInput::FocusedSubmit();
                }
            }};
}

InputBridge::PointerSink GameLayers::CanvasPointer() {
    return {[](Engine::Vector2 screen) { Canvas::InputField::PressAt(screen); },
            [](Engine::Vector2 screen, Engine::Vector2 notches) {
                Canvas::ScrollRect::Wheel(screen, notches);
            }};
}

void GameLayers::Connect(GameWindow& window) {
    AddTo(window.Frames());
    window.Input().SetTextSink(ToolkitTextInput());
    window.Input().SetPointerSink(CanvasPointer());
    // The canvases lie over the toolkit's stage: a press on one of their graphics is theirs.
    Toolkit::StageInput::SetCover(&Canvas::GraphicRaycaster::AnyHitAt);
}

}  // namespace Window
