#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/render/Collider.h"

namespace Engine {

// Queries against the 3-D colliders of the current scene. A layer mask has
// bit n set for layer n; only colliders whose object's layer is in the mask
// take part.
class Physics {
  public:
    static constexpr int AllLayers = -1;
    // Every layer but 2, "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // As many of RaycastAll's hits as `results` holds; their number.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // Whether any collider touches the sphere.
    static bool CheckSphere(Vector3 center, float radius, int layerMask = DefaultRaycastLayers);
    // As many touching colliders as `results` holds, in hierarchy order; their number.
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers);

    // Whether the object's layer is in the mask.
    static bool InMask(const SceneObject& object, int layerMask);
};

}  // namespace Engine
