/*
 * Marks objects to outlive scene loads, with the component overload forwarding to the object
 * overload, where the constant switch is tested. Null is ignored in both, so callers need no check
 * of their own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Marks engine objects to survive scene changes.
class EngineObjectUtil {
  public:
    static constexpr bool IsDontDestroyOnLoad = true;

    static void SetDontDestroyOnLoad(Engine::SceneObject* obj) {
        if (IsDontDestroyOnLoad && obj != nullptr) {
            obj->MarkDontDestroyOnLoad();
        }
    }
    static void SetDontDestroyOnLoad(Engine::Component* component) {
        if (component != nullptr) {
            SetDontDestroyOnLoad(component->GetSceneObject());
        }
    }
};

}  // namespace QuorelCore
