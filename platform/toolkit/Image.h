#pragma once

#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "toolkit/ImageFill.h"
#include "toolkit/ItemSource.h"
#include "toolkit/Object.h"

namespace Toolkit {

// A picture (an item URL or a sprite path), tinted, mirrored and optionally
// partly filled (progress bars, countdowns). A URL that resolves nowhere is
// logged and drawn as a magenta square.
class Image : public Object {
  public:
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);
    // What the URL gave (none while empty or unresolved).
    const std::optional<Picture>& GetPicture() const { return picture_; }
    bool Missing() const { return missing_; }

    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    bool flipX = false;
    bool flipY = false;

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // In [0, 1].
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Kept for radial fills, which are drawn as vertical ones.
    bool fillClockwise = true;

    void Draw(DrawContext& context) override;
    void SetColorValue(Engine::Color color) override { color_ = color; }
    Engine::Color ColorValue() const override { return color_; }

  private:
    std::string url_;
    std::optional<Picture> picture_;
    Engine::Color color_ = Engine::Color::White();
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool missing_ = false;
};

}  // namespace Toolkit
