/*
 * Re-parents objects, sets layers over a subtree and removes children. The overloads taking a node
 * or a layer name only convert their argument and pass it to the overload that does the work.
 */
#include "util/scene/SceneObjectExtend.h"

#include "engine/render/LayerMask.h"
#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

void SceneObjectExtend::SetParent(Engine::SceneObject* obj, Engine::SceneObject* parent,
                                  bool worldPositionStays) {
    if (obj == nullptr || parent == nullptr) {
        return;
    }
    obj->SetParent(parent, worldPositionStays);
}

void SceneObjectExtend::SetParent(Engine::SceneObject* obj, Engine::Transform* parent,
                                  bool worldPositionStays) {
    // A null node becomes a null parent object, so it ends in the same silent return as above.
    SetParent(obj, parent != nullptr ? &parent->Owner() : nullptr, worldPositionStays);
}

void SceneObjectExtend::SetLayer(Engine::SceneObject* obj, std::string_view layerName) {
    SetLayer(obj, Engine::LayerMask::NameToLayer(layerName));
}

void SceneObjectExtend::SetLayer(Engine::SceneObject* obj, int layerMaskValue) {
    auto apply = [layerMaskValue](Engine::SceneObject& o) {
        o.GetTransform().SetLayer(layerMaskValue);
    };
    EngineUtil::ForSelfAndActiveDescendants(Required(obj, "obj"), apply);
}

void SceneObjectExtend::DestroyAllChild(Engine::SceneObject* obj) {
    // Destruction waits until the end of the frame, so the children are still there while this
    // loop walks them.
    for (Engine::SceneObject* child : Required(obj, "obj").Children()) {
        Engine::Object::Destroy(child);
    }
}

}  // namespace QuorelCore
