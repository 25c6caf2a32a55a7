#pragma once

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

// Base of the 2-D physics shapes, lying in the x-y plane at their object's
// world z. Only enabled colliders of objects active in the hierarchy count.
class Collider2D : public Component {
  public:
    // The shape's centre in the object's local space.
    Vector2 offset;

    // Whether the world point (x, y) lies inside the shape.
    virtual bool OverlapPoint(Vector2 point) const = 0;
    bool IsQueryable() const { return IsActiveAndEnabled(); }
    // Setting: "offset" ([x, y]).
    void ApplyTemplateFields(const TemplateFields& fields) override;
};

// A rectangle of `size` around `offset`, turning and scaling with its object.
// Added to an object that shows a sprite, it takes the sprite's size (unless
// its template gave one); elsewhere it is one unit square.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 point) const override;
    void Awake() override;
    // Settings of Collider2D plus "size" ([w, h]).
    void ApplyTemplateFields(const TemplateFields& fields) override;

  private:
    bool sizeGiven_ = false;
};

// A circle around `offset`, its radius scaled by the larger of the object's
// x and y scale.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 point) const override;
    // Settings of Collider2D plus "radius".
    void ApplyTemplateFields(const TemplateFields& fields) override;
};

// A polygon of `points` (local space, around `offset`), turning and scaling with its object;
// inside by the even-odd rule. Fewer than three points enclose nothing.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vector2> points;

    bool OverlapPoint(Vector2 point) const override;
};

// Where a ray met a 2-D collider.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

// Queries against the 2-D colliders of the current scene.
class Physics2D {
  public:
    static constexpr int AllLayers = -1;

    // The colliders that the 3-D ray pierces where it crosses their plane,
    // within `distance`, nearest first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance,
                                                           int layerMask = AllLayers);
};

}  // namespace Engine
