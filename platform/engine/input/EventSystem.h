#pragma once

#include <vector>

#include "engine/input/EventData.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The pointer event system: which object is selected. Pointer events
// themselves arrive through the Runtime's input queue.
class EventSystem : public Component {
  public:
    static EventSystem* Current() { return current_; }

    // Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = 10;

    Ref<SceneObject> currentSelectedGameObject;
    void SetSelectedGameObject(SceneObject* obj) { currentSelectedGameObject = obj; }

    // Clears `raycastResults` and fills it with every active raycaster's
    // hits, topmost first: the raycaster whose camera has the higher depth,
    // then the higher sort and render priorities of the raycasters, then the
    // higher sorting layer and order, the higher depth, the shorter distance,
    // and the raycaster's own order.
    void RaycastAll(const PointerEventData& eventData,
                    std::vector<RaycastResult>& raycastResults) const;
    // Whether anything lies under the pointer that is down with that id
    // (a touch's finger id); false when no such pointer is down.
    bool IsPointerOverGameObject(int pointerId) const;

    void Awake() override {
        if (current_ == nullptr) {
            current_ = this;
        }
    }
    void OnDestroy() override {
        if (current_ == this) {
            current_ = nullptr;
        }
    }

    // Files the built-in component types of the engine under their names.
    static void RegisterBuiltinTypes();

  private:
    static inline EventSystem* current_ = nullptr;
};

}  // namespace Engine
