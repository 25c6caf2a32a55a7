/*
 * Turns the object tree into draw commands by recursion: DrawChildren opens the container's clips
 * and calls DrawObject for each child, which draws the object and then descends into its children.
 * The matrix, opacity and grayed flag travel down as arguments, so siblings cannot affect each
 * other. The list is the shared state, and each clip pushed on it must be popped at the same
 * level.
 */
#include "toolkit/StageDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/Component.h"
#include "toolkit/DrawContext.h"

namespace Toolkit {

// Applies the local mapping first, then this one. With this scaling by 2 and moving x by 10, a
// local offset of 5 ends at 2 * 5 + 10 = 20.
StageDrawer::Affine StageDrawer::Affine::Then(const Affine& l) const {
    return {a * l.a + c * l.b, b * l.a + d * l.b,        a * l.c + c * l.d,
            b * l.c + d * l.d, a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
}

Engine::Vector2 StageDrawer::Affine::Apply(Engine::Vector2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

StageDrawer::Affine StageDrawer::LocalToParent(const Object& o) {
    // The object's own mapping, read off three points (origin and unit axes).
    const Engine::Vector2 origin = o.LocalToParent({0, 0});
    // Taking the origin away removes the translation, leaving the matrix columns.
    const Engine::Vector2 ex = o.LocalToParent({1, 0}) - origin;
    const Engine::Vector2 ey = o.LocalToParent({0, 1}) - origin;
    return {ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
}

void StageDrawer::DrawChildren(const Component& container, const Affine& toTarget, float alpha,
                               bool grayed) {
    const Object* mask = container.Mask();
    if (container.ClipChildren()) {
        PushClip(toTarget, 0, 0, container.Width(), container.Height());
    }
    if (mask != nullptr) {
        // The mask is positioned in the container's space like a child, so its own mapping is put
        // under the container's.
        PushClip(toTarget.Then(LocalToParent(*mask)), 0, 0, mask->Width(), mask->Height());
    }
    const auto& children = container.Children();
    // By index: a Draw hook must not change the tree, but a bad one must not crash it either.
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The mask serves as a clip area and is not drawn itself.
        if (children[i].get() != mask) {
            DrawObject(*children[i], toTarget, alpha, grayed);
        }
    }
    if (mask != nullptr) {
        list_.Add(Engine::DrawCommand::Kind::PopClip);
    }
    if (container.ClipChildren()) {
        list_.Add(Engine::DrawCommand::Kind::PopClip);
    }
}

void StageDrawer::DrawObject(Object& object, const Affine& parentToTarget, float alpha,
                             bool grayed) {
    if (!object.IsShown() || object.IsDisposed()) {
        return;
    }
    // Opacity 0.5 inside a parent at 0.5 draws at 0.25.
    alpha *= object.Alpha();
    if (alpha <= 0) {
        return;
    }
    grayed = grayed || object.Grayed();
    const Affine m = parentToTarget.Then(LocalToParent(object));
    DrawContext context(list_);
    context.alpha = alpha;
    context.grayed = grayed;
    // Column lengths are positive even for a mirrored object; the sign of the determinant below
    // carries the mirroring.
    context.scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    context.scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    context.flipX = m.a * m.d - m.b * m.c < 0;
    // The y axis gives the turn whether or not x is mirrored.
    context.rotation = std::atan2(-m.c, m.d) * 180.0f / std::numbers::pi_v<float>;
    // Rounding noise becomes an exact 0, so upright objects compare equal to unrotated.
    if (std::fabs(context.rotation) < 1e-4f) {
        context.rotation = 0;
    }
    const Engine::Vector2 centre = m.Apply({object.Width() * 0.5f, object.Height() * 0.5f});
    const float w = object.Width() * context.scaleX;
    const float h = object.Height() * context.scaleY;
    // The rectangle is the scaled but unturned box around the mapped centre: a 100 by 40 object at
    // scale 2 centred on (300, 200) gives (200, 160, 200, 80).
    context.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    object.Draw(context);
    if (const Component* component = object.AsComponent(); component != nullptr) {
        // Children get the full matrix, not the parts split out for the context, and come after
        // the component's own drawing, so they lie on top.
        DrawChildren(*component, m, alpha, grayed);
    }
}

void StageDrawer::PushClip(const Affine& toTarget, float x, float y, float w, float h) {
    // The clip is axis-aligned: a turned rectangle clips to its bounds.
    const Engine::Vector2 p[4] = {toTarget.Apply({x, y}), toTarget.Apply({x + w, y}),
                                  toTarget.Apply({x, y + h}), toTarget.Apply({x + w, y + h})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Engine::Vector2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    // A 10 by 10 square turned by 45 degrees gives a clip about 14.14 on each side.
    list_.Add(Engine::DrawCommand::Kind::PushClip).rect = {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Toolkit
