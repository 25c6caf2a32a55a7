#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Canvas {

// A drawn element of a screen-space canvas: a rectangle of `size` pixels, times its object's
// lossy scale, centred on its object's position, read as screen pixels (origin bottom left).
// Graphics later in the hierarchy draw over earlier ones.
class Graphic : public Engine::Component {
  public:
    Engine::Color color = Engine::Color::White();
    Engine::Vector2 size{100, 100};
    // Whether pointer events can land on it.
    bool raycastTarget = true;

    // The rectangle's size on the screen: `size` times the lossy scale.
    Engine::Vector2 ScreenSize() const;
    // Whether the screen point lies inside the rectangle.
    bool ContainsScreenPoint(Engine::Vector2 point) const;

    // "color", "size" and "raycastTarget" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
};

// A graphic that shows a text, one line centred in its rectangle.
class Text : public Graphic {
  public:
    std::string text;
    // Pixels high at scale one.
    float fontSize = 28;

    // A graphic's settings, "text" and "fontSize".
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
// "CanvasRoot", "GraphicRaycaster", "InputField", "CanvasGroup", "Slider", "CanvasScaler",
// "LayoutGroup", "ScrollRect") for object templates.
void RegisterTemplateTypes();

}  // namespace Canvas
