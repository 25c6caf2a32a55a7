#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/MathTypes.h"

namespace Engine {

// A picture asset: a name and its size in pixels, shown at `pixelsPerUnit`
// pixels per world unit. Shared by the renderers that show it.
struct Sprite {
    std::string name;
    Vector2 pixelSize;
    float pixelsPerUnit = 100;

    Sprite() = default;
    Sprite(std::string name_, Vector2 pixelSize_, float pixelsPerUnit_ = 100)
        : name(std::move(name_)), pixelSize(pixelSize_), pixelsPerUnit(pixelsPerUnit_) {}

    // The size in world units at scale one.
    Vector2 WorldSize() const { return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : Vector2{}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
