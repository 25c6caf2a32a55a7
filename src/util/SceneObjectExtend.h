#pragma once

#include "engine/SceneObject.h"

namespace QuorelCore {

// Helpers over scene objects.
class SceneObjectExtend {
public:
    // Re-parents under `parent`, keeping the world placement or the local
    // values. A missing parent is not an error: the object stays where it is,
    // so callers may parent under an optional root.
    static void SetParent(Engine::SceneObject* obj, Engine::SceneObject* parent,
                          bool worldPositionStays = true) {
        if (obj == nullptr || parent == nullptr) {
            return;
        }
        obj->SetParent(parent, worldPositionStays);
    }
};

}  // namespace QuorelCore
