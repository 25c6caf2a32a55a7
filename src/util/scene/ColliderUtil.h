#pragma once

#include "engine/render/Collider.h"
#include "engine/scene/Transform.h"

namespace QuorelCore {

class ColliderUtil {
  public:
    // The world position of the box's centre: the node's world position,
    // world rotation and overall scale applied to the box's local centre.
    // A null node or box throws NullReferenceException.
    static Engine::Vector3 GetBoxColliderCenterPos(const Engine::Transform* node,
                                                   const Engine::BoxCollider* box);
};

}  // namespace QuorelCore
