/*
 * Builds the money canvas in code, component by component, and gives back the existing object for
 * as long as MmCanvas::Instance() finds one.
 */
#include "core/startup/MmCanvasRegister.h"

#include "canvas/CanvasRoot.h"
#include "canvas/CanvasScaler.h"
#include "canvas/GraphicRaycaster.h"
#include "engine/scene/SceneObject.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "util/scene/EngineObjectUtil.h"

namespace ProjectApp {

Engine::SceneObject* MmCanvasRegister::Create() {
    if (QuorelCore::MmCanvas* existing = QuorelCore::MmCanvas::Instance(); existing != nullptr) {
        return existing->GetSceneObject();
    }
    Engine::SceneObject* canvas = Engine::SceneObject::Create(CanvasName);
    canvas->AddComponent<Canvas::CanvasScaler>();
    canvas->AddComponent<Canvas::CanvasRoot>();
    // Checked first so that the object does not get a second raycaster if a component added above
    // has already brought one.
    if (canvas->GetComponent<Canvas::GraphicRaycaster>() == nullptr) {
        canvas->AddComponent<Canvas::GraphicRaycaster>();
    }
    canvas->AddComponent<QuorelCore::MmCanvas>();
    // Kept from the first frame, not only from the component's start.
    QuorelCore::EngineObjectUtil::SetDontDestroyOnLoad(canvas);
    return canvas;
}

}  // namespace ProjectApp
