#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {

class Image;

// A progress bar of a canvas: `value` between `minValue` and `maxValue` sets how much of the
// fill image shows, growing from its left edge. The player does not drag it.
class Slider : public Engine::Component {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float Value() const { return value_; }
    // Clamped to the range.
    void SetValue(float value);
    // The shown share of the fill, 0 to 1.
    float NormalizedValue() const;

    // The image that shows the fill; found by the template path "fill" below the slider.
    Engine::Ref<Image> fillRect;

    // "minValue", "maxValue", "value" and "fill" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;

  private:
    float value_ = 0.0f;
    std::string fillPath_;
};

}  // namespace Canvas
