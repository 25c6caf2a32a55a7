#pragma once

#include "engine/BaseRaycaster.h"

namespace Engine {

// Finds the 3-D colliders under a pointer through the camera on its object:
// the camera's ray, from its near to its far plane, against the layers both
// the camera shows and `eventMask` holds. Without a camera it finds nothing.
class PhysicsRaycaster : public BaseRaycaster {
  public:
    int eventMask = -1;

    void Raycast(const PointerEventData& eventData,
                 std::vector<RaycastResult>& resultAppendList) override;
    Camera* EventCamera() const override;
};

// The same for the 2-D colliders; a hit's sorting order is that of a
// renderer on the hit object.
class Physics2DRaycaster : public BaseRaycaster {
  public:
    int eventMask = -1;

    void Raycast(const PointerEventData& eventData,
                 std::vector<RaycastResult>& resultAppendList) override;
    Camera* EventCamera() const override;
};

}  // namespace Engine
