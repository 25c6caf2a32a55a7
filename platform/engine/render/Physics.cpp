/*
 * Answers ray and sphere queries by visiting the colliders of active objects one by one.
 * ForEachCollider filters by layer and by IsQueryable, then hands each collider to the query. All
 * ray queries rest on RaycastAll, so they share its filtering and order.
 */
#include "engine/render/Physics.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWalk.h"

namespace Engine {
namespace {

template <class F>
void ForEachCollider(int layerMask, F&& visit) {
    ForEachActiveObject([&](SceneObject& object) {
        if (!Physics::InMask(object, layerMask)) {
            return;
        }
        for (Collider* collider : object.GetComponents<Collider>()) {
            if (collider->IsQueryable()) {
                visit(*collider);
            }
        }
    });
}

}  // namespace

bool Physics::InMask(const SceneObject& object, int layerMask) {
    const int layer = object.GetTransform().Layer();
    // The range test comes first because shifting by 32 or more, or by a negative count, is
    // undefined. With the default mask, layer 2 yields 0 and layer 3 yields 1.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    ForEachCollider(layerMask, [&](const Collider& collider) {
        RaycastHit hit;
        if (collider.Raycast(ray, maxDistance, hit)) {
            hits.push_back(hit);
        }
    });
    // Stable, so hits at equal distance keep the order in which they were visited.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) {
        // `hit` is left unchanged when nothing was struck.
        return false;
    }
    hit = hits.front();
    return true;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    // Cut after sorting: with five hits and room for three, the three nearest are kept.
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask) {
    bool touched = false;
    ForEachCollider(layerMask, [&](const Collider& collider) {
        // The walk cannot stop early, but once one collider touches, the remaining overlap tests
        // are skipped.
        touched = touched || collider.OverlapsSphere(center, radius);
    });
    return touched;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                   int layerMask) {
    std::size_t count = 0;
    ForEachCollider(layerMask, [&](Collider& collider) {
        if (count < results.size() && collider.OverlapsSphere(center, radius)) {
            results[count++] = &collider;
        }
    });
    return static_cast<int>(count);
}

}  // namespace Engine
