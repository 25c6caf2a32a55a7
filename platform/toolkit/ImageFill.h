#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"

namespace Toolkit {

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a horizontal fill starts (Left, Right) or a vertical one (Top, Bottom).
// Radial fills are drawn as vertical ones from the bottom.
enum class FillOrigin : std::uint8_t { Left, Right, Top, Bottom };

// The part of a picture a partial fill shows: the drawn rectangle and the
// matching part of the picture (`source` in [0, 1] of the picture, y down).
struct FillGeometry {
    Engine::PixelRect rect;
    Engine::PixelRect source{0, 0, 1, 1};
    bool empty = false;

    // `rect` is the whole picture's rectangle; an amount outside [0, 1] is clamped.
    // A flipped picture keeps its fill starting from the same screen side.
    static FillGeometry Compute(const Engine::PixelRect& rect, FillMethod method, FillOrigin origin,
                                float amount, bool flipX, bool flipY);
};

}  // namespace Toolkit
