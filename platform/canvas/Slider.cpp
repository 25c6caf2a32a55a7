/*
 * Keeps a value inside a range and turns it into the share of the fill that shows.
 */
#include "canvas/Slider.h"

#include <algorithm>

#include "canvas/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Canvas {

void Slider::SetValue(float value) {
    // std::clamp needs its bounds in order, so a range given backwards is sorted first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value_ = std::clamp(value, low, high);
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    if (span == 0.0f) {
        return 0.0f;
    }
    // A backwards range works as well: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    minValue = fields.GetFloat("minValue", minValue);
    maxValue = fields.GetFloat("maxValue", maxValue);
    fillPath_ = fields.GetString("fill", "");
    // Set last, since the clamp uses the range read above.
    SetValue(fields.GetFloat("value", value_));
}

void Slider::Awake() {
    if (fillPath_.empty()) {
        return;
    }
    if (Engine::SceneObject* fill = GetSceneObject()->FindChild(fillPath_); fill != nullptr) {
        fillRect = fill->GetComponent<Image>();
    }
}

}  // namespace Canvas
