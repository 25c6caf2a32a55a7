#pragma once

#include <cstdint>

#include "engine/render/Color.h"
#include "toolkit/Object.h"

namespace Toolkit {

// A drawn shape over the object's rectangle: a rectangle or an ellipse with
// an outline. Without a shape it draws nothing but still takes touches (a hit
// area or a position marker).
class Graph : public Object {
  public:
    enum class Shape : std::uint8_t { None, Rect, Ellipse };

    void DrawRect(float lineSize, Engine::Color lineColor, Engine::Color fillColor);
    void DrawEllipse(float lineSize, Engine::Color lineColor, Engine::Color fillColor);
    void Clear() { shape_ = Shape::None; }

    Shape GetShape() const { return shape_; }
    float LineSize() const { return lineSize_; }
    Engine::Color LineColor() const { return lineColor_; }
    // The fill colour.
    Engine::Color Color() const { return fillColor_; }
    void SetColor(Engine::Color color) { fillColor_ = color; }

    void Draw(DrawContext& context) override;
    void SetColorValue(Engine::Color color) override { fillColor_ = color; }
    Engine::Color ColorValue() const override { return fillColor_; }

  private:
    void DrawRectShape(DrawContext& context) const;
    void DrawEllipseShape(DrawContext& context) const;

    Shape shape_ = Shape::None;
    float lineSize_ = 0;
    Engine::Color lineColor_ = Engine::Color::Black();
    Engine::Color fillColor_ = Engine::Color::White();
};

}  // namespace Toolkit
