/*
 * Tests world points against flat boxes, circles and polygons, and finds the shapes a 3-D ray
 * pierces. GetRayIntersectionAll crosses the ray with an object's z plane once, then asks
 * OverlapPoint of that object's colliders about the crossing. BoxCollider2D carries a flag from
 * its template fields to Awake, so the fields have to be applied first.
 */
#include "engine/render/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Collider2D::ApplyTemplateFields(const TemplateFields& fields) {
    offset = fields.GetVector2("offset", offset);
}

void BoxCollider2D::ApplyTemplateFields(const TemplateFields& fields) {
    Collider2D::ApplyTemplateFields(fields);
    sizeGiven_ = fields.Has("size");
    size = fields.GetVector2("size", size);
}

void BoxCollider2D::Awake() {
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    // A template that spells out 1 x 1 keeps it through sizeGiven_, but a 1 x 1 set from code
    // before Awake looks like the default and gives way to the sprite's size.
    if (!sizeGiven_ && size == Vector2{1, 1} && renderer != nullptr && renderer->sprite) {
        size = renderer->Size();
    }
}

void CircleCollider2D::ApplyTemplateFields(const TemplateFields& fields) {
    Collider2D::ApplyTemplateFields(fields);
    radius = fields.GetFloat("radius", radius);
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const Transform& t = GetTransform();
    // Into local space at the shape's own depth, so only x and y matter.
    const float z = t.Position().z;
    const Vector3 local = t.InverseTransformPoint({point.x, point.y, z});
    return std::fabs(local.x - offset.x) <= size.x * 0.5f &&
           std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    const Transform& t = GetTransform();
    const Vector3 center = t.TransformPoint({offset.x, offset.y, 0});
    const Vector3 scale = t.LossyScale();
    const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const float dx = point.x - center.x;
    const float dy = point.y - center.y;
    return dx * dx + dy * dy <= r * r;
}

bool PolygonCollider2D::OverlapPoint(Vector2 point) const {
    // This also keeps points.size() - 1 below from wrapping round on an empty list.
    if (points.size() < 3) {
        return false;
    }
    const Transform& t = GetTransform();
    const Vector3 local3 = t.InverseTransformPoint({point.x, point.y, t.Position().z});
    const Vector2 p{local3.x - offset.x, local3.y - offset.y};
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[i];
        const Vector2 b = points[j];
        // Toggles for each edge crossed to the right of p. The unequal comparison skips horizontal
        // edges, so b.y - a.y is never zero here. For the square (0,0), (2,0), (2,2), (0,2) and p
        // = (1,1), only the edge at x = 2 toggles, leaving `inside` true.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           int layerMask) {
    std::vector<RaycastHit2D> hits;
    ForEachActiveObject([&](SceneObject& object) {
        if (!Physics::InMask(object, layerMask) || ray.direction.z == 0) {
            return;
        }
        // From z = -10 with a direction.z of 0.5, an object at z = 0 is met at 20. A negative
        // value is a plane behind the origin; a direction.z of 0 was turned away above, as it
        // would divide by zero.
        const float along = (object.GetTransform().Position().z - ray.origin.z) / ray.direction.z;
        if (along < 0 || along > distance) {
            return;
        }
        const Vector3 point = ray.GetPoint(along);
        for (Collider2D* collider : object.GetComponents<Collider2D>()) {
            if (collider->IsQueryable() && collider->OverlapPoint({point.x, point.y})) {
                hits.push_back({collider, point, along});
            }
        }
    });
    // Ties keep the order they were found in, which matters for colliders of one object, since
    // they share one distance.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return hits;
}

}  // namespace Engine
