#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace QuorelCore {

// Helpers over scene objects.
class SceneObjectExtend {
  public:
    // Re-parents under `parent`, keeping the world placement or the local
    // values. A missing parent is not an error: the object stays where it is,
    // so callers may parent under an optional root.
    static void SetParent(Engine::SceneObject* obj, Engine::SceneObject* parent,
                          bool worldPositionStays = true);
    // The same under a parent node.
    static void SetParent(Engine::SceneObject* obj, Engine::Transform* parent,
                          bool worldPositionStays = true);

    // Puts the object and every active descendant on the layer of that name
    // (the engine's -1 for a name it does not know).
    static void SetLayer(Engine::SceneObject* obj, std::string_view layerName);
    // The same with a layer mask's integer value taken as the layer number.
    static void SetLayer(Engine::SceneObject* obj, int layerMaskValue);

    // Destroys every direct child at the end of the frame.
    static void DestroyAllChild(Engine::SceneObject* obj);

    // The object's component of that kind, added when missing.
    template <class T>
    static T* GetSoleComponent(Engine::SceneObject* obj);
};

}  // namespace QuorelCore

#include "util/scene/EngineUtil.h"

template <class T>
T* QuorelCore::SceneObjectExtend::GetSoleComponent(Engine::SceneObject* obj) {
    return EngineUtil::GetComponentOrAdd<T>(obj);
}
