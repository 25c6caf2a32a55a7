#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Engine {

// The pointer event system: which object is selected. Pointer events
// themselves arrive through the Runtime's input queue.
class EventSystem : public Component {
  public:
    static EventSystem* Current() { return current_; }

    Ref<SceneObject> currentSelectedGameObject;
    void SetSelectedGameObject(SceneObject* obj) { currentSelectedGameObject = obj; }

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

// The input module that turns pointer and key input into events.
class StandaloneInputModule : public Component {};

}  // namespace Engine
