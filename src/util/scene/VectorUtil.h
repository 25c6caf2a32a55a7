#pragma once

#include <vector>

#include "engine/render/MathTypes.h"
#include "engine/scene/Transform.h"

namespace QuorelCore {

// Vectors from lists and single values, and conversions between a node's
// local space and the world.
class VectorUtil {
  public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // 2 entries give (a, b, 0), 3 entries (a, b, c); anything else, an absent
    // list included, the zero vector.
    static Vector3 GetVector3(const std::vector<float>* list);
    // 2 entries give (a, b); anything else the zero vector.
    static Vector2 GetVector2(const std::vector<float>* list);
    static Vector3 GetSameXYZ(float v) { return {v, v, v}; }
    static Vector3 GetSameXY1(float v) { return {v, v, 1}; }
    static Vector3 GetSameXYCustomZ(float v, float z) { return {v, v, z}; }
    static Vector2 GetSameXY(float v) { return {v, v}; }
    // The world point in the node's local space, and back. A null node
    // throws NullReferenceException.
    static Vector3 World2Local(const Engine::Transform* node, Vector3 point);
    static Vector3 Local2World(const Engine::Transform* node, Vector3 point);
};

}  // namespace QuorelCore
