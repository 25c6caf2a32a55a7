/*
 * Remembers a shape with its line and fill, and turns it into draw commands each time Draw runs.
 * The size is read at that moment, so a resize needs no new DrawRect or DrawEllipse call. Both
 * shapes keep the outline inside the object's rectangle.
 */
#include "toolkit/Graph.h"

#include <algorithm>

#include "toolkit/DrawContext.h"
#include "toolkit/Tint.h"

namespace Toolkit {

void Graph::DrawRect(float lineSize, Engine::Color lineColor, Engine::Color fillColor) {
    shape_ = Shape::Rect;
    // A negative width counts as no outline.
    lineSize_ = std::max(0.0f, lineSize);
    lineColor_ = lineColor;
    fillColor_ = fillColor;
}

void Graph::DrawEllipse(float lineSize, Engine::Color lineColor, Engine::Color fillColor) {
    shape_ = Shape::Ellipse;
    lineSize_ = std::max(0.0f, lineSize);
    lineColor_ = lineColor;
    fillColor_ = fillColor;
}

void Graph::Draw(DrawContext& context) {
    if (shape_ == Shape::Rect) {
        DrawRectShape(context);
    } else if (shape_ == Shape::Ellipse) {
        DrawEllipseShape(context);
    }
}

void Graph::DrawRectShape(DrawContext& context) const {
    using Kind = Engine::DrawCommand::Kind;
    const float w = Width();
    const float h = Height();
    // Half the shorter side is the limit: a line of 8 on a 20 by 10 shape becomes 5, so the inner
    // sizes below don't go negative.
    const float line = std::min({lineSize_, w * 0.5f, h * 0.5f});
    if (fillColor_.a > 0) {
        context.AddLocal(Kind::FillRect, line, line, w - 2 * line, h - 2 * line,
                         Shade(fillColor_, context.grayed));
    }
    if (line <= 0 || lineColor_.a <= 0) {
        return;
    }
    // The outline as four thin rectangles inside the edges.
    context.AddLocal(Kind::FillRect, 0, 0, w, line, Shade(lineColor_, context.grayed));
    context.AddLocal(Kind::FillRect, 0, h - line, w, line, Shade(lineColor_, context.grayed));
    context.AddLocal(Kind::FillRect, 0, line, line, h - 2 * line,
                     Shade(lineColor_, context.grayed));
    context.AddLocal(Kind::FillRect, w - line, line, line, h - 2 * line,
                     Shade(lineColor_, context.grayed));
}

void Graph::DrawEllipseShape(DrawContext& context) const {
    using Kind = Engine::DrawCommand::Kind;
    const float w = Width();
    const float h = Height();
    const float line = std::min({lineSize_, w * 0.5f, h * 0.5f});
    if (line > 0 && lineColor_.a > 0) {
        // The outline is a full ellipse whose middle the fill covers, so it must be added first.
        context.AddLocal(Kind::Ellipse, 0, 0, w, h, Shade(lineColor_, context.grayed));
    }
    if (fillColor_.a > 0) {
        context.AddLocal(Kind::Ellipse, line, line, w - 2 * line, h - 2 * line,
                         Shade(fillColor_, context.grayed));
    }
}

}  // namespace Toolkit
