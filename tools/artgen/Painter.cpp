/*
 * Draws shapes by testing sample points in each pixel against an inside test and blending the
 * colour in by the share of points that pass. The shape methods differ in the test they hand to
 * Cover, which blends through Over, while Fill overwrites pixels outright. Shapes therefore layer
 * in call order on the transparent picture the constructor leaves.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Artgen {
namespace {

constexpr int kSamples = 4;

// Source-over of a colour with coverage onto a pixel.
Rgba Over(Rgba below, Rgba colour, float coverage) {
    // An opaque colour at coverage 0.5 over an empty pixel gives a = 0.5 and outA = 0.5: dividing
    // by outA keeps the colour undimmed, and the stored alpha is 128.
    const float a = colour[3] / 255.0f * coverage;
    const float belowA = below[3] / 255.0f;
    const float outA = a + belowA * (1 - a);
    Rgba out{0, 0, 0, 0};
    // Nothing visible on either side; returning here also avoids dividing by zero.
    if (outA <= 0) {
        return out;
    }
    for (int i = 0; i < 3; ++i) {
        const float value = (colour[i] * a + below[i] * belowA * (1 - a)) / outA;
        out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    }
    out[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
    return out;
}

bool InRoundedRect(float x, float y, float low, float high, float radius) {
    if (x < low || x > high || y < low || y > high) {
        return false;
    }
    // The nearest point of the rectangle spanned by the corner centres: beside a straight edge
    // only one axis differs, in a corner both do, which rounds it. The radius may be at most half
    // the side, or the clamp bounds cross.
    const float cx = std::clamp(x, low + radius, high - radius);
    const float cy = std::clamp(y, low + radius, high - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

}  // namespace

Painter::Painter(int size) : size_(size) {
    image_.Resize(size, size);
    Fill({0, 0, 0, 0});
}

void Painter::Fill(Rgba colour) {
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            image_.SetPixel(x, y, colour);
        }
    }
}

template <class Inside>
void Painter::Cover(Rgba colour, Inside inside) {
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on both axes.
                    hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
                }
            }
            if (hits > 0) {
                const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
                image_.SetPixel(x, y, Over(image_.Pixel(x, y), colour, coverage));
            }
        }
    }
}

void Painter::RoundedRect(float inset, float radius, Rgba colour) {
    const float size = static_cast<float>(size_);
    Cover(colour,
          [=](float x, float y) { return InRoundedRect(x, y, inset, size - inset, radius); });
}

void Painter::Frame(float width, float radius, Rgba colour) {
    const float size = static_cast<float>(size_);
    // Keeps the band equally thick round the corners: radius 8 and width 4 leave 4 inside. A frame
    // thicker than its radius gets square inner corners.
    const float innerRadius = std::max(0.0f, radius - width);
    Cover(colour, [=](float x, float y) {
        return InRoundedRect(x, y, 0, size, radius) &&
               !InRoundedRect(x, y, width, size - width, innerRadius);
    });
}

void Painter::Disc(float inset, Rgba colour) {
    const float centre = static_cast<float>(size_) / 2;
    const float radius = centre - inset;
    Cover(colour, [=](float x, float y) {
        return (x - centre) * (x - centre) + (y - centre) * (y - centre) <= radius * radius;
    });
}

void Painter::Star(float inset, Rgba colour) {
    const float centre = static_cast<float>(size_) / 2;
    const float outer = centre - inset;
    const float inner = outer * 0.45f;
    std::array<float, 20> points{};
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Starts straight up and steps 36 degrees, so even points are tips and odd ones notches.
        const float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        points[2 * i] = centre + radius * std::cos(angle);
        points[2 * i + 1] = centre + radius * std::sin(angle);
    }
    // Even-odd crossing test against the ten edges.
    Cover(colour, [&points](float x, float y) {
        bool inside = false;
        for (int i = 0, j = 9; i < 10; j = i++) {
            const float xi = points[2 * i], yi = points[2 * i + 1];
            const float xj = points[2 * j], yj = points[2 * j + 1];
            // The first test passes only when the edge's ends lie on different sides of y, so yj -
            // yi is not zero in the division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        return inside;
    });
}

}  // namespace Artgen
