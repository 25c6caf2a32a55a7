#pragma once

#include "engine/render/MathTypes.h"
#include "engine/scene/Component.h"

namespace Canvas {

// Fits a canvas laid out for `referenceResolution` to the screen: each frame its object sits at
// the screen's centre, scaled evenly by the smaller of the two ratios of screen to reference, so
// a child's local position is in reference pixels from the centre and the whole layout shows at
// any window size. With `yDown` (as the object templates are laid out) a child's local y grows
// down the screen: the scale's y is negative. World positions stay screen pixels, y up.
class CanvasScaler : public Engine::Component {
  public:
    Engine::Vector2 referenceResolution{720, 1280};
    bool yDown = true;

    // Places the object for a screen of that size.
    void Fit(int screenWidth, int screenHeight);
    // The scale a screen of that size gives.
    float ScaleFor(int screenWidth, int screenHeight) const;

    void Awake() override;
    void LateUpdate() override;
    // "referenceResolution" and "yDown" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

}  // namespace Canvas
