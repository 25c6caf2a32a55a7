/*
 * Draws every random value from one shared four-word state, which is seeded from the clock unless
 * a seed was given first. The other draws all build on NextUInt, so the same seed and the same
 * sequence of calls give the same results.
 */
#include "engine/app/Random.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace Engine {
namespace {

struct Generator {
    std::array<std::uint32_t, 4> s{};
    bool seeded = false;
};

Generator& State() {
    static Generator generator;
    return generator;
}

void Seed(Generator& g, std::uint32_t seed) {
    g.s[0] = seed;
    for (std::size_t i = 1; i < g.s.size(); ++i) {
        // Unsigned arithmetic wraps at 32 bits. Seed 0 gives 0, then 1, then 1812433254.
        g.s[i] = g.s[i - 1] * 1812433253u + 1u;
    }
    // xorshift needs a non-zero state.
    if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) {
        g.s[3] = 1;
    }
    g.seeded = true;
}

Generator& Seeded() {
    Generator& g = State();
    if (!g.seeded) {
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        // Folds the upper half of the tick count into the lower before cutting it to 32 bits.
        Seed(g, static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
    }
    return g;
}

}  // namespace

void Random::InitState(std::int32_t seed) {
    Seed(State(), static_cast<std::uint32_t>(seed));
}

std::uint32_t Random::NextUInt() {
    auto& s = Seeded().s;
    std::uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

std::int32_t Random::Range(std::int32_t low, std::int32_t high) {
    if (low == high) {
        return low;
    }
    // The span fits in 32 bits unsigned even for the widest range.
    std::int64_t span = static_cast<std::int64_t>(high) - low;
    std::uint32_t width = static_cast<std::uint32_t>(span < 0 ? -span : span);
    // For low 5 and high 2 the width is 3, so the step is 0 to 2 and the result 5, 4 or 3.
    std::int64_t step = NextUInt() % width;
    return static_cast<std::int32_t>(span > 0 ? low + step : low - step);
}

float Random::Value() {
    // The mask keeps 23 bits, which a float holds exactly; the largest, 8388607, gives exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float low, float high) {
    float u = Value();
    float v = (1.0f - u) * low + u * high;
    // Rounding in the blend could land just outside the ends; the clamp also accepts low above
    // high.
    return std::clamp(v, std::min(low, high), std::max(low, high));
}

Vector2 Random::InsideUnitCircle() {
    // Points are drawn from the enclosing square until one falls in the circle, about 79 in 100.
    // The number of draws used therefore varies.
    while (true) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

}  // namespace Engine
