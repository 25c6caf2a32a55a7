#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/PixelImage.h"

namespace Engine {

// A picture held as a texture: its RGBA pixels and a name (a downloaded one
// is named after its URL). Shared, read-only, by whoever shows it.
struct Texture2D {
    std::string name;
    PixelImage image;

    Texture2D() = default;
    Texture2D(std::string name_, PixelImage image_)
        : name(std::move(name_)), image(std::move(image_)) {}

    int Width() const { return image.width; }
    int Height() const { return image.height; }
};

using Texture2DPtr = std::shared_ptr<const Texture2D>;

}  // namespace Engine
