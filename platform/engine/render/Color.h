#pragma once

namespace Engine {

// A colour of single-precision channels, nominally in [0, 1]. The default is
// transparent black, as the engine the system was written for had it.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    friend constexpr bool operator==(Color x, Color y) = default;
};

}  // namespace Engine
