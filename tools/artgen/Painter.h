#pragma once

#include <array>
#include <cstdint>

#include "engine/render/PixelImage.h"

namespace Artgen {

using Rgba = std::array<std::uint8_t, 4>;

// Paints simple shapes into a square picture, edges smoothed by coverage
// sampling (4 x 4 samples a pixel).
class Painter {
  public:
    explicit Painter(int size);

    Engine::PixelImage& Image() { return image_; }
    void Fill(Rgba colour);
    // A rectangle inset by `inset` pixels with corners of `radius`.
    void RoundedRect(float inset, float radius, Rgba colour);
    // The outline of the whole picture, `width` pixels thick, corners of `radius`.
    void Frame(float width, float radius, Rgba colour);
    void Disc(float inset, Rgba colour);
    // A five-pointed star, point up, inside the picture less `inset`.
    void Star(float inset, Rgba colour);

  private:
    template <class Inside>
    void Cover(Rgba colour, Inside inside);

    int size_;
    Engine::PixelImage image_;
};

}  // namespace Artgen
