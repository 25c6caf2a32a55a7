#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

// A view of the scene from its object, looking along the object's forward
// axis (local +z), onto the whole screen.
class Camera : public Component {
  public:
    bool orthographic = false;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5;
    // The vertical view angle in degrees, when perspective.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras of higher depth draw later, on top.
    float depth = 0;
    // The layers the camera shows.
    int cullingMask = -1;

    // Screen width over height.
    float Aspect() const;
    // The ray from the near plane through a screen point in pixels (origin
    // bottom left; z is ignored).
    Ray ScreenPointToRay(Vector3 screenPosition) const;
};

}  // namespace Engine
