/*
 * Answers ray and sphere-overlap queries for boxes and spheres. Each raycast works out the
 * distance at which the ray enters its shape and passes it to Collider::Hit, which applies the
 * range limits and fills the result. Boxes are clipped in local space, where their sides line up
 * with the axes; spheres are solved in world space with a scaled radius.
 */
#include "engine/render/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// The slab test along one axis: narrows [enter, exit]; false when the ray
// misses that slab.
bool ClipAxis(float origin, float direction, float lo, float hi, float& enter, float& exit) {
    // A ray parallel to the slab passes only if it starts between the two planes; dividing by zero
    // below could give NaN and spoil the interval.
    if (direction == 0) {
        return origin >= lo && origin <= hi;
    }
    // With origin -3, direction 1 and a slab from -0.5 to 0.5, the ray is inside from 2.5 to 3.5.
    // A negative direction yields the two ends the other way round, hence the swap.
    float t0 = (lo - origin) / direction;
    float t1 = (hi - origin) / direction;
    if (t0 > t1) {
        std::swap(t0, t1);
    }
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    return enter <= exit;
}

}  // namespace

bool Collider::Hit(const Ray& ray, float distance, float maxDistance, RaycastHit& hit) const {
    // A negative distance puts the entry behind the origin, as for a ray starting inside a box;
    // `hit` is left untouched then.
    if (distance < 0 || distance > maxDistance) {
        return false;
    }
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    return true;
}

bool Collider::IsQueryable() const {
    return IsActiveAndEnabled();
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform& t = GetTransform();
    // The placement is affine, so the ray's parameter keeps its meaning (the
    // world distance along the unit direction) in local space.
    const Vector3 o = t.InverseTransformPoint(ray.origin);
    // Must stay unnormalised: under a scale of 2 its length is 0.5, which is what keeps `enter` a
    // world distance.
    const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    const Vector3 lo = center - size * 0.5f;
    const Vector3 hi = center + size * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    if (!ClipAxis(o.x, d.x, lo.x, hi.x, enter, exit) ||
        !ClipAxis(o.y, d.y, lo.y, hi.y, enter, exit) ||
        !ClipAxis(o.z, d.z, lo.z, hi.z, enter, exit)) {
        return false;
    }
    return Hit(ray, enter, maxDistance, hit);
}

bool BoxCollider::OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const {
    const Transform& t = GetTransform();
    const Vector3 local = t.InverseTransformPoint(sphereCenter);
    const Vector3 lo = center - size * 0.5f;
    const Vector3 hi = center + size * 0.5f;
    const Vector3 closest{std::clamp(local.x, lo.x, hi.x), std::clamp(local.y, lo.y, hi.y),
                          std::clamp(local.z, lo.z, hi.z)};
    // Measured back in world space because sphereRadius is a world length.
    return Vector3::Distance(t.TransformPoint(closest), sphereCenter) <= sphereRadius;
}

Vector3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    return radius * MaxAbs(GetTransform().LossyScale());
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 toCenter = ray.origin - WorldCenter();
    const float r = WorldRadius();
    const float b = Vector3::Dot(toCenter, ray.direction);
    const float c = toCenter.SqrMagnitude() - r * r;
    // Solves t*t + 2*b*t + c = 0, which needs a unit direction. From 5 units away, straight
    // towards a radius of 1, b is -5 and c is 24, so the discriminant is 1 and the entry lies at
    // 4.
    const float discriminant = b * b - c;
    if (c <= 0 || discriminant < 0) {
        return false;  // starts inside, or passes by
    }
    return Hit(ray, -b - std::sqrt(discriminant), maxDistance, hit);
}

bool SphereCollider::OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const {
    return Vector3::Distance(WorldCenter(), sphereCenter) <= WorldRadius() + sphereRadius;
}

}  // namespace Engine
