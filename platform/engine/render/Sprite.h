#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"

namespace Engine {

// A picture asset: a name and its size in pixels, shown at `pixelsPerUnit`
// pixels per world unit, centred on its renderer's object. Shared by the
// renderers that show it. `image` is the picture's file as a resource path
// with its extension ("Sprite/Block/star_1.png"), which the window draws;
// without one the sprite is a plain rectangle of `fill`.
struct Sprite {
    std::string name;
    Vector2 pixelSize;
    float pixelsPerUnit = 100;
    std::string image;
    Color fill = Color::White();
    // Made in place of a sprite that could not be loaded.
    bool placeholder = false;

    Sprite() = default;
    Sprite(std::string name_, Vector2 pixelSize_, float pixelsPerUnit_ = 100)
        : name(std::move(name_)), pixelSize(pixelSize_), pixelsPerUnit(pixelsPerUnit_) {}

    // The size in world units at scale one.
    Vector2 WorldSize() const { return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : Vector2{}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
