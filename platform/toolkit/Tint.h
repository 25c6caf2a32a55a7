#pragma once

#include "engine/render/Color.h"

namespace Toolkit {

// A colour seen through a tint: channels multiplied.
constexpr Engine::Color Tint(Engine::Color c, Engine::Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace Toolkit
