#pragma once

#include "engine/render/MathTypes.h"

namespace Engine {

// An axis-aligned box in world space: its centre and its full size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

    constexpr Vector3 Extents() const { return size * 0.5f; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    friend constexpr bool operator==(Bounds a, Bounds b) = default;
};

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised.
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
