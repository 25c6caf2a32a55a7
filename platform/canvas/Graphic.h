#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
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

    // "color", "size" and "raycastTarget" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

// A graphic that shows a text.
class Text : public Graphic {
  public:
    std::string text;

    // A graphic's settings and "text".
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

// A graphic that shows a picture, tinted by its colour.
class Image : public Graphic {
  public:
    Engine::SpritePtr sprite;

    // A graphic's settings and "sprite" (a resource path).
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

// Files the canvas elements under their class names ("Graphic", "Text", "Image", "Button",
// "CanvasRoot", "GraphicRaycaster", "InputField", "CanvasGroup", "Slider") for object templates.
void RegisterTemplateTypes();

}  // namespace Canvas
