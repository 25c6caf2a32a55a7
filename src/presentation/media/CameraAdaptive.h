#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace QuorelCore {

// Fits the camera on its object to the screen against the 720 x 1280 design: an orthographic
// camera keeps the design width visible on screens narrower than the design (else the design
// height); a perspective one widens its view angle the same way.
class CameraAdaptive : public Engine::Component {
  public:
    bool isOrthographic = true;
    // World units of half the view's height on a design-aspect screen.
    float orthographicSize = 6.4f;
    Engine::Camera* cameraCom = nullptr;

    // Nothing when the object has no camera.
    void DoAdaptive();

    // The orthographic size and the field of view the rule gives for a screen.
    static float AdaptedOrthographicSize(float designSize, float screenWidth, float screenHeight);
    static float AdaptedFieldOfView(float screenWidth, float screenHeight);
};

}  // namespace QuorelCore
