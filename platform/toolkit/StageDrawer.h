#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MathTypes.h"

namespace Toolkit {

class Component;
class Object;

// Walks the shown objects in drawing order and lets each draw itself into a
// draw list in target pixels, with opacity multiplied down the tree and
// clipping as push/pop pairs. Subtrees at opacity 0 are skipped.
class StageDrawer {
  public:
    // x' = a x + c y + tx, y' = b x + d y + ty
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Affine Then(const Affine& local) const;
        Engine::Vector2 Apply(Engine::Vector2 p) const;
    };

    explicit StageDrawer(Engine::DrawList& list) : list_(list) {}

    // Draws the container's children; `toTarget` maps the container's local space to target pixels.
    void DrawChildren(const Component& container, const Affine& toTarget, float alpha, bool grayed);

  private:
    void DrawObject(Object& object, const Affine& parentToTarget, float alpha, bool grayed);
    void PushClip(const Affine& toTarget, float x, float y, float w, float h);
    static Affine LocalToParent(const Object& object);

    Engine::DrawList& list_;
};

}  // namespace Toolkit
