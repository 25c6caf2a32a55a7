#pragma once

#include <string>

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

// Base of the components that draw their object. Renderers of one sorting
// layer are drawn by ascending sorting order, so a higher order is on top.
class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The world-space box the renderer covers.
    virtual Bounds GetBounds() const;

  protected:
    // The world box of a local box centred on the object, through its
    // position, rotation and scale.
    Bounds WorldBoundsOf(Vector3 localSize) const;
};

// Draws a sprite, centred on its object.
class SpriteRenderer : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::White();

    // The sprite's world size through the object's placement; an empty box at
    // the object's position without a sprite.
    Bounds GetBounds() const override;
};

// Draws a mesh whose local bounds are `meshSize`, centred on its object.
class MeshRenderer : public Renderer {
  public:
    Vector3 meshSize = Vector3::One();
    // -1: no baked light map.
    int lightmapIndex = -1;

    Bounds GetBounds() const override { return WorldBoundsOf(meshSize); }
};

// Groups the renderers below its object for sorting as one.
class SortingGroup : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace Engine
