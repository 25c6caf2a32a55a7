#include "canvas/CanvasRoot.h"

#include "canvas/GraphicRaycaster.h"
#include "engine/scene/SceneObject.h"

namespace Canvas {

void CanvasRoot::Awake() {
    if (GetComponent<GraphicRaycaster>() == nullptr) {
        AddComponent<GraphicRaycaster>();
    }
}

}  // namespace Canvas
