/*
 * Places the active children in two passes: the first measures their cells to get the content box,
 * the second runs a cursor or a grid index through that box and sets local positions. Both passes
 * must skip the same children and use the same cells, or the children would not fill the measured
 * box. The sums are done with y growing up the screen and turned to the object's own direction
 * only in Place. LateUpdate repeats the arrangement, so a local x or y given to an active child
 * elsewhere does not last.
 */
#include "canvas/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "canvas/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Transform.h"

namespace Canvas {
namespace {

// `y` counts up the screen; `up` is the local y that points there.
void Place(Engine::SceneObject& child, float x, float y, float up) {
    Engine::Transform& transform = child.GetTransform();
    // Below a y-down canvas `up` is -1, so a y of 30 is stored as -30, which the negative scale
    // turns back up the screen. The child keeps its own z.
    transform.SetLocalPosition({x, y * up, transform.LocalPosition().z});
}

// 1 when the object's local y points up the screen, -1 below a flipped (y-down) canvas.
float UpOf(const Engine::SceneObject& object) {
    // The lossy scale includes the parents, so a flip made by a scaler higher up is noticed here.
    return object.GetTransform().LossyScale().y < 0 ? -1.0f : 1.0f;
}

}  // namespace

// Each axis falls back on its own: a `cellSize` of 200 by 0 and a graphic of 50 by 40 at scale 2
// give a cell of 200 by 80.
Engine::Vector2 LayoutGroup::CellOf(const Engine::SceneObject& child) const {
    Engine::Vector2 cell = cellSize;
    if (cell.x > 0 && cell.y > 0) {
        return cell;
    }
    Engine::Vector2 own;
    if (const Graphic* graphic = child.GetComponent<Graphic>(); graphic != nullptr) {
        // Only the child's local scale counts, since cells are measured in the units of this
        // group's object; the parents' scale applies to the whole box later.
        const Engine::Vector3 scale = child.GetTransform().LocalScale();
        own = {graphic->size.x * std::fabs(scale.x), graphic->size.y * std::fabs(scale.y)};
    }
    return {cell.x > 0 ? cell.x : own.x, cell.y > 0 ? cell.y : own.y};
}

void LayoutGroup::Arrange() {
    if (kind == Kind::Grid) {
        ArrangeGrid();
    } else {
        ArrangeLine(kind == Kind::Vertical);
    }
}

void LayoutGroup::ArrangeLine(bool vertical) {
    Engine::SceneObject& self = *GetSceneObject();
    const float gap = vertical ? spacing.y : spacing.x;
    // First the box: the run along the line and the widest cell across it.
    float along = 0;
    float across = 0;
    int count = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        const Engine::SceneObject& child = *self.GetChild(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        const Engine::Vector2 cell = CellOf(child);
        along += vertical ? cell.y : cell.x;
        across = std::max(across, vertical ? cell.x : cell.y);
        ++count;
    }
    // Gaps lie between cells only, so three cells have two. The lower bound keeps an empty group
    // from adding a negative gap, and its box is just the padding.
    along += gap * static_cast<float>(std::max(0, count - 1));
    contentSize_ = vertical ? Engine::Vector2{across + padding.left + padding.right,
                                              along + padding.top + padding.bottom}
                            : Engine::Vector2{along + padding.left + padding.right,
                                              across + padding.top + padding.bottom};
    // Then the cells, the first at the top (a column) or the left (a row).
    const float up = UpOf(self);
    // Uneven padding moves the centre line off the object: left 20 and right 0 shift it 10 to the
    // right. For y the bottom comes first because y grows upward here.
    const float centreX = (padding.left - padding.right) * 0.5f;
    const float centreY = (padding.bottom - padding.top) * 0.5f;
    // The box is centred on the object, so the run starts half its length from the origin. Two
    // cells 40 high with a gap of 10 and no padding make a box of 90: the cursor starts at 45, and
    // the cells are centred at 25 and -25.
    float cursor =
        vertical ? contentSize_.y * 0.5f - padding.top : -contentSize_.x * 0.5f + padding.left;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Engine::SceneObject& child = *self.GetChild(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        // Measured again rather than kept from the first pass, which would need a buffer. Placing
        // a child changes neither its size nor its scale, so the result is the same.
        const Engine::Vector2 cell = CellOf(child);
        if (vertical) {
            Place(child, centreX, cursor - cell.y * 0.5f, up);
            cursor -= cell.y + gap;
        } else {
            Place(child, cursor + cell.x * 0.5f, centreY, up);
            cursor += cell.x + gap;
        }
    }
}

void LayoutGroup::ArrangeGrid() {
    Engine::SceneObject& self = *GetSceneObject();
    // `columns` is a public field that code can set to 0, and the row and column sums below divide
    // by this value.
    const int perRow = std::max(1, columns);
    Engine::Vector2 cell = cellSize;
    int count = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        const Engine::SceneObject& child = *self.GetChild(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        // Without a cell size, the first child's gives every cell.
        if (count == 0 && (cell.x <= 0 || cell.y <= 0)) {
            // Taken from the first active child only, so larger children further on may overlap
            // their neighbours' cells while rows and columns stay aligned.
            cell = CellOf(child);
        }
        ++count;
    }
    // A row that is not full narrows the box when it is the only one: 2 children with 4 columns
    // measure 2 cells across.
    const int shownColumns = std::min(perRow, count);
    // Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows, and no children give 0.
    const int rows = (count + perRow - 1) / perRow;
    contentSize_ = {static_cast<float>(shownColumns) * cell.x +
                        static_cast<float>(std::max(0, shownColumns - 1)) * spacing.x +
                        padding.left + padding.right,
                    static_cast<float>(rows) * cell.y +
                        static_cast<float>(std::max(0, rows - 1)) * spacing.y + padding.top +
                        padding.bottom};
    const float left = -contentSize_.x * 0.5f + padding.left;
    const float top = contentSize_.y * 0.5f - padding.top;
    const float up = UpOf(self);
    int index = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Engine::SceneObject& child = *self.GetChild(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        // `index` counts active children only, so a hidden one leaves no hole in the grid.
        const auto column = static_cast<float>(index % perRow);
        const auto row = static_cast<float>(index / perRow);
        // With 7 cells of 50 by 50, 3 per row, spacing 10 and no padding, the box is 170 by 170,
        // `left` is -85 and `top` is 85. Index 4 is column 1 of row 1: x = -85 + 60 + 25 = 0 and y
        // = 85 - 60 - 25 = 0, the middle.
        Place(child, left + column * (cell.x + spacing.x) + cell.x * 0.5f,
              top - row * (cell.y + spacing.y) - cell.y * 0.5f, up);
        ++index;
    }
}

void LayoutGroup::LateUpdate() {
    // Nothing tells the group that a child was added, hidden or resized, so it arranges anew each
    // time instead of waiting for a change.
    Arrange();
}

void LayoutGroup::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    // An empty or unknown name matches no branch and leaves `kind` as it was.
    const std::string layout = fields.GetString("layout", "");
    if (layout == "horizontal") {
        kind = Kind::Horizontal;
    } else if (layout == "grid") {
        kind = Kind::Grid;
    } else if (layout == "vertical") {
        kind = Kind::Vertical;
    }
    spacing = fields.GetVector2("spacing", spacing);
    // Sides that the map does not name keep their padding.
    for (const auto& [side, value] : fields.GetFloatMap("padding")) {
        if (side == "left") {
            padding.left = value;
        } else if (side == "right") {
            padding.right = value;
        } else if (side == "top") {
            padding.top = value;
        } else if (side == "bottom") {
            padding.bottom = value;
        }
    }
    cellSize = fields.GetVector2("cellSize", cellSize);
    columns = std::max(1, fields.GetInt("columns", columns));
}

}  // namespace Canvas
