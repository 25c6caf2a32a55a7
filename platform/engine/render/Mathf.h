#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// The engine's single-precision maths helpers that the system relies on.
class Mathf {
  public:
    // Equal within a millionth of the larger magnitude, or within a few of the
    // smallest representable steps near zero.
    static bool Approximately(float a, float b) {
        const float scale = std::max(std::fabs(a), std::fabs(b));
        const float tolerance =
            std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8);
        return std::fabs(b - a) < tolerance;
    }
};

}  // namespace Engine
