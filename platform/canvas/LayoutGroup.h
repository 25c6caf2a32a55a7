#pragma once

#include "engine/render/MathTypes.h"
#include "engine/scene/Component.h"

namespace Canvas {

// Arranges the active children of its object each frame, in sibling order, inside a box centred
// on the object (local units): a column from the top, a row from the left, or a grid of
// `columns` filled row by row from the top left. A child's cell is `cellSize`, or, where that is
// zero, the size of the child's first graphic times its scale; in a column or row the children
// are centred across it. "Top" is the top of the screen, also below a y-down canvas. Steady
// frames allocate nothing.
class LayoutGroup : public Engine::Component {
  public:
    enum class Kind { Vertical, Horizontal, Grid };
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Kind kind = Kind::Vertical;
    // Between neighbours: x across columns, y between rows.
    Engine::Vector2 spacing;
    Padding padding;
    Engine::Vector2 cellSize;
    // Cells in a grid row; at least one.
    int columns = 1;

    // Places the children now.
    void Arrange();
    // The box the last arrangement filled, padding included.
    Engine::Vector2 ContentSize() const { return contentSize_; }

    void LateUpdate() override;
    // "layout" ("vertical", "horizontal" or "grid"), "spacing" [x, y], "padding" {"left",
    // "right", "top", "bottom"}, "cellSize" [w, h] and "columns" of an object template.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;

  private:
    Engine::Vector2 CellOf(const Engine::SceneObject& child) const;
    void ArrangeLine(bool vertical);
    void ArrangeGrid();

    Engine::Vector2 contentSize_;
};

}  // namespace Canvas
