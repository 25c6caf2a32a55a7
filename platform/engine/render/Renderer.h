#pragma once

#include <optional>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

// Base of the components that draw their object. Renderers are drawn by
// sorting layer (see SortingLayer), then by ascending sorting order, so a
// higher order is on top.
//
// Materials: `sharedMaterial` may be shared by many renderers (null: the
// engine's default material). GetMaterial gives this renderer's own copy,
// made from the shared one on first use, so changing it changes only this
// renderer. A property block overrides material values for this renderer
// alone, without a copy of the material.
class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    MaterialPtr sharedMaterial;

    // The world-space box the renderer covers.
    virtual Bounds GetBounds() const;

    // This renderer's own material (made on first call).
    Material* GetMaterial();
    // The material drawn with: the own one, else the shared one, else the
    // default.
    const Material& DrawnMaterial() const;
    // Keeps a copy; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Copies the overrides into `block` (cleared first).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }
    // "_Color" of the property block, else of the drawn material.
    Color MaterialTint() const;
    int SortingLayerValue() const;

    // Settings: "sortingLayer", "sortingOrder", "material":
    // {"name": ..., "colors": {"_Color": "#ffffff"}, "floats": {...}, "renderQueue": 2000}.
    void ApplyTemplateFields(const TemplateFields& fields) override;

  protected:
    // The world box of a local box centred on the object, through its
    // position, rotation and scale.
    Bounds WorldBoundsOf(Vector3 localSize) const;

  private:
    MaterialPtr ownMaterial_;
    MaterialPropertyBlock block_;
};

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite, centred on its object, tinted by `color`.
class SpriteRenderer : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    // The drawn size in local units: the sprite's own size when Simple,
    // else the size set (the sprite's until one is set).
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; }

    // The sprite's world size through the object's placement; an empty box at
    // the object's position without a sprite.
    Bounds GetBounds() const override;

    // Settings of Renderer plus "sprite" (a resource path, loaded by
    // Resources::LoadSprite), "color", "flipX", "flipY", "drawMode"
    // ("Simple", "Sliced", "Tiled") and "size" ([w, h]).
    void ApplyTemplateFields(const TemplateFields& fields) override;

  private:
    std::optional<Vector2> size_;
};

// Draws a mesh whose local bounds are `meshSize`, centred on its object.
class MeshRenderer : public Renderer {
  public:
    Vector3 meshSize = Vector3::One();
    // -1: no baked light map.
    int lightmapIndex = -1;

    Bounds GetBounds() const override { return WorldBoundsOf(meshSize); }
};

// Groups the renderers below its object for sorting as one: the group's
// layer and order place them all among the other renderers, their own order
// only among themselves.
class SortingGroup : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace Engine
