#pragma once

#include "engine/scene/Component.h"

namespace Canvas {

class Graphic;

// Settings for an object and everything below it: `alpha` multiplies the drawn opacity,
// `interactable` false makes its buttons and fields ignore input, `blocksRaycasts` false lets
// pointer events pass through its graphics. Nested groups combine.
class CanvasGroup : public Engine::Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the groups above and on the graphic's object.
    static float EffectiveAlpha(const Engine::Component& element);
    // False when a group above or on the element's object is not interactable.
    static bool AllowsInteraction(const Engine::Component& element);
    // False when a group above or on the element's object does not block raycasts.
    static bool AllowsRaycast(const Engine::Component& element);

    // "alpha", "interactable" and "blocksRaycasts" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

}  // namespace Canvas
