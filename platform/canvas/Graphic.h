#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Canvas {

// A drawn element of a screen-space canvas: a rectangle of `size` pixels
// centred on its object's position, read as screen pixels. Graphics later
// in the hierarchy draw over earlier ones.
class Graphic : public Engine::Component {
  public:
    Engine::Color color = Engine::Color::White();
    Engine::Vector2 size{100, 100};
    // Whether pointer events can land on it.
    bool raycastTarget = true;

    // Whether the screen point lies inside the rectangle.
    bool ContainsScreenPoint(Engine::Vector2 point) const;
};

// A graphic that shows a text.
class Text : public Graphic {
  public:
    std::string text;
};

}  // namespace Canvas
