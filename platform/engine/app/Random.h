#pragma once

#include <cstdint>

#include "engine/render/MathTypes.h"

namespace Engine {

// The engine's shared random generator (xorshift128), process-wide and for
// the main thread. Seeded from the clock at first use unless InitState runs.
class Random {
  public:
    static void InitState(std::int32_t seed);

    // Uniform in [low, high); low when both are equal; in (high, low] when
    // high < low.
    static std::int32_t Range(std::int32_t low, std::int32_t high);
    // Uniform in [low, high], both ends included.
    static float Range(float low, float high);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform inside the unit circle / sphere.
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();

    // The next raw 32 bits.
    static std::uint32_t NextUInt();
};

}  // namespace Engine
