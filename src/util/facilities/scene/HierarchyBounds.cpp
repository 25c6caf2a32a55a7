/*
 * Measures the box around a hierarchy's renderers and can park the object in a neutral placement
 * meanwhile. Callers pair Neutralise with Restore, and the returned placement is the only record
 * kept of where the object stood. OfRenderers measures in whatever pose the object has at the
 * call, so these callers run it between the two.
 */
#include "util/facilities/scene/HierarchyBounds.h"

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "util/scene/EngineUtil.h"

namespace QuorelCore {
namespace {

Engine::Vector3 Min(Engine::Vector3 a, Engine::Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Engine::Vector3 Max(Engine::Vector3 a, Engine::Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace

HierarchyPlacement HierarchyBounds::Neutralise(Engine::SceneObject& obj) {
    Engine::Transform& node = obj.GetTransform();
    // Position and rotation are read through the world accessors, scale through the local one;
    // Restore writes back the same three.
    HierarchyPlacement kept{node.Position(), node.Rotation(), node.LocalScale()};
    node.SetPosition(Engine::Vector3::Zero());
    node.SetRotation(Engine::Quaternion::Identity());
    node.SetLocalScale(Engine::Vector3::One());
    return kept;
}

void HierarchyBounds::Restore(Engine::SceneObject& obj, const HierarchyPlacement& placement) {
    Engine::Transform& node = obj.GetTransform();
    node.SetPosition(placement.position);
    node.SetRotation(placement.rotation);
    node.SetLocalScale(placement.localScale);
}

Engine::Bounds HierarchyBounds::OfRenderers(Engine::SceneObject& obj) {
    int nodes = 0;
    auto count = [&nodes](Engine::SceneObject&) { ++nodes; };
    EngineUtil::ForSelfAndActiveDescendants(obj, count);

    std::vector<Engine::Bounds> boxes;
    EngineUtil::ForEachRenderer(&obj,
                                [&boxes](Engine::Renderer& r) { boxes.push_back(r.GetBounds()); });

    Engine::Vector3 sum;
    for (const Engine::Bounds& box : boxes) {
        sum = sum + box.center;
    }
    // The seed point stays inside the result: one box spanning x 5 to 7 among three nodes seeds at
    // 2, giving 2 to 7.
    Engine::Bounds result(sum / static_cast<float>(nodes), Engine::Vector3::Zero());
    for (const Engine::Bounds& box : boxes) {
        result = Encapsulate(result, box);
    }
    return result;
}

Engine::Bounds HierarchyBounds::Encapsulate(const Engine::Bounds& box,
                                            const Engine::Bounds& other) {
    const Engine::Vector3 lo = Min(box.Min(), other.Min());
    const Engine::Vector3 hi = Max(box.Max(), other.Max());
    // Corners at 2 and 7 give centre 4.5 and size 5.
    return Engine::Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace QuorelCore
