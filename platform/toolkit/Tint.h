#pragma once

#include "engine/render/Color.h"

namespace Toolkit {

// A colour seen through a tint: channels multiplied.
constexpr Engine::Color Tint(Engine::Color c, Engine::Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// The grey of the same brightness, for grayed objects.
constexpr Engine::Color Grayed(Engine::Color c) {
    const float y = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    return {y, y, y, c.a};
}

constexpr Engine::Color Shade(Engine::Color c, bool grayed) {
    return grayed ? Grayed(c) : c;
}

}  // namespace Toolkit
