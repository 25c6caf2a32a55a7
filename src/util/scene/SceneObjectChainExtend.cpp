/*
 * Wraps one-step changes to a scene object so that they can be written as a chain. Show, Hide and
 * Name check the pointer here through Required, while the others hand it unchecked to
 * SceneObjectExtend or EngineUtil. Apart from DestroySelf, each returns the very pointer it was
 * given.
 */
#include "util/scene/SceneObjectChainExtend.h"

#include <utility>

#include "util/reflect/NullReferenceException.h"
#include "util/scene/EngineUtil.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

Engine::SceneObject* SceneObjectChainExtend::Show(Engine::SceneObject* obj) {
    Required(obj, "obj").SetActive(true);
    return obj;
}

Engine::SceneObject* SceneObjectChainExtend::Hide(Engine::SceneObject* obj) {
    Required(obj, "obj").SetActive(false);
    return obj;
}

Engine::SceneObject* SceneObjectChainExtend::Name(Engine::SceneObject* obj, std::string name) {
    Required(obj, "obj").SetName(std::move(name));
    return obj;
}

Engine::SceneObject* SceneObjectChainExtend::Layer(Engine::SceneObject* obj,
                                                   std::string_view layerName) {
    SceneObjectExtend::SetLayer(obj, layerName);
    return obj;
}

Engine::SceneObject* SceneObjectChainExtend::SortingLayerName(Engine::SceneObject* obj,
                                                              std::string name) {
    // The name is copied into each renderer, not moved, because the same string serves them all; a
    // move could leave it empty from the second renderer on.
    EngineUtil::ForEachRenderer(
        obj, [&name](Engine::Renderer& renderer) { renderer.sortingLayerName = name; });
    return obj;
}

Engine::SceneObject* SceneObjectChainExtend::SortingOrder(Engine::SceneObject* obj, int order) {
    EngineUtil::SetSortingOrder(obj, order);
    return obj;
}

Engine::SceneObject* SceneObjectChainExtend::DestroySelf(Engine::SceneObject* obj, float delay) {
    EngineUtil::Destroy(obj, delay);
    return nullptr;
}

}  // namespace QuorelCore
