/*
 * Measures the renderers' box with the object neutralised and writes it to a new box collider
 * before putting the object back.
 */
#include "util/facilities/scene/CombineSubCollider.h"

#include <vector>

#include "engine/render/Collider.h"
#include "util/facilities/scene/HierarchyBounds.h"
#include "util/scene/EngineUtil.h"

namespace QuorelCore {

void CombineSubCollider::Combine(Engine::SceneObject& obj) {
    const HierarchyPlacement kept = HierarchyBounds::Neutralise(obj);

    // Gathered first and destroyed afterwards, so the walk does not run over component lists that
    // are shrinking.
    std::vector<Engine::Collider*> colliders;
    auto collect = [&colliders](Engine::SceneObject& o) {
        for (Engine::Collider* collider : o.GetComponents<Engine::Collider>()) {
            colliders.push_back(collider);
        }
    };
    EngineUtil::ForSelfAndActiveDescendants(obj, collect);
    for (Engine::Collider* collider : colliders) {
        Engine::Object::DestroyImmediate(collider);
    }

    const Engine::Bounds box = HierarchyBounds::OfRenderers(obj);
    if (auto* combined = obj.AddComponent<Engine::BoxCollider>()) {
        // The object still sits at the origin here; restoring it earlier would mix the measured
        // box with the real placement.
        combined->center = box.center - obj.GetTransform().Position();
        combined->size = box.size;
    }
    HierarchyBounds::Restore(obj, kept);
}

}  // namespace QuorelCore
