#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// An object's world placement, kept while the object is measured at rest.
struct HierarchyPlacement {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Vector3 localScale;
};

// The box around what an object and its active descendants draw, measured the
// way the pivot-centring and collider-combining components need it.
class HierarchyBounds {
  public:
    // Remembers the object's placement, then puts it at the origin with no
    // rotation and scale one.
    static HierarchyPlacement Neutralise(Engine::SceneObject& obj);
    static void Restore(Engine::SceneObject& obj, const HierarchyPlacement& placement);

    // Seeded at the sum of the renderers' box centres divided by the number of
    // nodes (the object and its active descendants, renderers or not), then
    // grown to enclose every renderer's box. Without renderers: an empty box
    // at the origin.
    static Engine::Bounds OfRenderers(Engine::SceneObject& obj);

    // The smallest box holding both.
    static Engine::Bounds Encapsulate(const Engine::Bounds& box, const Engine::Bounds& other);
};

}  // namespace QuorelCore
