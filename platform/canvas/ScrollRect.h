#pragma once

#include <string>

#include "engine/input/EventHandlers.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Canvas {

// A scrolling view: a viewport of `size` (local units, centred on its object) through which the
// `content` child shows. At scroll zero the content's top left lies at the viewport's top left
// (the top of the screen, also below a y-down canvas);
// scrolling moves it up (vertical) or left (horizontal), never past its far edge. The content's
// extent is its layout group's box, else its first graphic's size. What lies below the view is
// drawn and hit only inside the viewport.
class ScrollRect : public Engine::Component, public Engine::IScrollHandler {
  public:
    Engine::Vector2 size{100, 100};
    bool horizontal = false;
    bool vertical = true;
    // Local units one wheel notch moves.
    float wheelStep = 60;
    Engine::Ref<Engine::SceneObject> content;

    // How far the content is moved from its start, per axis: 0 to MaxScroll().
    Engine::Vector2 Scroll() const { return scroll_; }
    void SetScroll(Engine::Vector2 scroll);
    void ScrollBy(Engine::Vector2 delta) { SetScroll(scroll_ + delta); }
    Engine::Vector2 MaxScroll() const;
    // Lays the content out and places it for the current scroll.
    void Refresh();

    // The viewport on the screen (centre and size, scale applied).
    Engine::Vector2 ViewportCentre() const;
    Engine::Vector2 ViewportSize() const;
    bool ViewportContains(Engine::Vector2 screenPoint) const;

    // A wheel turn (notches, positive away from the player) over a screen point: the scroll
    // handler nearest above the topmost canvas hit there takes it. False when none does.
    static bool Wheel(Engine::Vector2 screenPoint, Engine::Vector2 notches);

    void OnScroll(Engine::PointerEventData& eventData) override;
    void Awake() override;
    void LateUpdate() override;
    // "size", "horizontal", "vertical", "wheelStep" and "content" (a child path) of an object
    // template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;

  private:
    Engine::Vector2 ContentExtent() const;

    Engine::Vector2 scroll_;
    std::string contentPath_;
};

}  // namespace Canvas
