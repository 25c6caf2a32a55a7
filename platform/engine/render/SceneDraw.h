#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/MathTypes.h"

namespace Engine {

class Camera;
class Renderer;
class SceneObject;

// How CollectObject maps world units onto target pixels: the world point
// `anchor` lands on the target pixel `origin`, `pixelsPerUnit` pixels per
// world unit, world y up and target y down. Rotations are the objects' own
// about the world z axis.
struct DrawPlacement {
    Vector3 anchor;
    Vector2 origin;
    float pixelsPerUnit = 100;
};

// Turns the scene's renderers into draw commands for the window: sprite
// renderers as their picture (or a rectangle of the sprite's fill colour
// when it has no picture), particle systems as one square (or sprite) per
// live particle. Renderers are ordered by sorting layer, then sorting order
// (a SortingGroup places its renderers as one), then farther first, then
// hierarchy order. A drawn colour is the sprite's fill, the renderer's
// colour and the material's "_Color" (a property block's first) multiplied.
// Keeps its working lists between calls, so a frame allocates nothing once
// they have grown. Main thread only.
class SceneDraw {
  public:
    // What the main camera sees (the layers of its culling mask, within its
    // clip planes, on the target), mapped to a target of that many pixels
    // through the camera's rectangle; with a solid-colour or sky clear first
    // a rectangle of the background colour over the camera's rectangle.
    // Nothing without a main camera.
    void Collect(DrawList& list, int targetWidth, int targetHeight);
    // The renderers of one object and its descendants that are active and
    // enabled, whatever camera would see them, through the placement.
    void CollectObject(SceneObject& object, DrawList& list, const DrawPlacement& placement);

  private:
    struct Item {
        const Renderer* renderer;
        int groupLayer;
        int groupOrder;
        std::int64_t group;  // the grouping object's id; 0 when none
        int layer;
        int order;
        float distance;
        std::uint32_t index;
    };
    struct Projection;

    void Gather(SceneObject& object, const Projection& projection, const SceneObject* group);
    void Emit(DrawList& list, const Projection& projection);

    std::vector<Item> items_;
    std::uint32_t nextIndex_ = 0;
};

}  // namespace Engine
