#pragma once

#include "engine/input/BaseRaycaster.h"
#include "engine/render/Bounds.h"

namespace Engine {

// Base of the raycasters that look through the camera on their object: the
// camera's ray through the pointer, from its near to its far plane, against
// the layers both the camera shows and `eventMask` holds. Without a camera
// they find nothing.
class CameraRaycaster : public BaseRaycaster {
  public:
    int eventMask = -1;

    void Raycast(const PointerEventData& eventData,
                 std::vector<RaycastResult>& resultAppendList) override;
    Camera* EventCamera() const override;

  protected:
    // Appends the hits nearest first, with their object, distance, point
    // and sorting order.
    virtual void CastRay(const Ray& ray, float distance, int layerMask,
                         std::vector<RaycastResult>& hits) const = 0;
};

// Finds the 3-D colliders under a pointer.
class PhysicsRaycaster : public CameraRaycaster {
  protected:
    void CastRay(const Ray& ray, float distance, int layerMask,
                 std::vector<RaycastResult>& hits) const override;
};

// Finds the 2-D colliders under a pointer; a hit's sorting layer and order
// are those of a renderer on the hit object, so the event system puts the
// one drawn on top first.
class Physics2DRaycaster : public CameraRaycaster {
  protected:
    void CastRay(const Ray& ray, float distance, int layerMask,
                 std::vector<RaycastResult>& hits) const override;
};

}  // namespace Engine
