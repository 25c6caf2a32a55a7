#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/MathTypes.h"

namespace Engine {
class SceneObject;
}

namespace Canvas {

class CanvasRoot;
class Graphic;
class Image;
class InputField;

// Puts the active canvases on a frame's draw list: each canvas root by its sorting order, its
// graphics in hierarchy order (an object's own before its children's). An image shows its
// sprite, or a rectangle of its colour without one; a plain graphic is a rectangle of its
// colour; texts are one line centred in their rectangle (rich-text tags left out); an entry
// field shows its text (with a caret while focused) or its dimmed placeholder over its
// object's graphic; a slider's fill image is cut to its share from the left. Colours are
// multiplied by the alpha of the canvas groups above, sizes by the objects' lossy scale, and
// what lies below a scroll view is clipped to its viewport. Steady frames allocate nothing.
class CanvasDraw {
  public:
    // `height`: the target's height in pixels (screen y grows upward, the target's downward).
    void Collect(Engine::DrawList& list, int width, int height);

  private:
    void Visit(Engine::SceneObject& object, float alpha);
    void EmitGraphic(const Graphic& graphic, float alpha);
    void EmitField(const InputField& field, float alpha);
    void EmitText(const Graphic& box, std::string_view text, Engine::Color color, float fontSize,
                  std::string_view font);
    Engine::PixelRect TargetRect(Engine::Vector2 centre, Engine::Vector2 size) const;
    // A text that lives until the frame is drawn.
    std::string& Scratch();

    Engine::DrawList* list_ = nullptr;
    float height_ = 0;
    // The slider fill being drawn below and its shown share.
    const Image* cutImage_ = nullptr;
    float cutShare_ = 1;
    std::vector<CanvasRoot*> roots_;
    // Deque: growing it moves no text already pointed at.
    std::deque<std::string> scratch_;
    std::size_t scratchUsed_ = 0;
};

}  // namespace Canvas
