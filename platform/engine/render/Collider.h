#pragma once

#include <limits>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

// Base of the 3-D physics shapes. Only enabled colliders of objects active
// in the hierarchy take part in queries.
class Collider : public Component {
  public:
    // The first point where the ray enters the shape, no farther than
    // maxDistance. A ray that starts inside the shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // Whether the shape touches the sphere (exact for uniform scale).
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;
    // Takes part in physics queries now.
    bool IsQueryable() const;

  protected:
    // Fills `hit` for an entry `distance` along the ray, when it lies in
    // [0, maxDistance].
    bool Hit(const Ray& ray, float distance, float maxDistance, RaycastHit& hit) const;
};

// A box of `size` around the local point `center`, through the object's
// placement (so it turns and scales with it).
class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size = Vector3::One();

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const override;
};

// A sphere around the local point `center`, its radius scaled by the largest
// axis of the object's scale.
class SphereCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const override;
};

}  // namespace Engine
