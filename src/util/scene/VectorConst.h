#pragma once

#include "engine/render/MathTypes.h"

namespace QuorelCore {

// Constant vectors.
class VectorConst {
  public:
    static constexpr Engine::Vector3 Zero{0, 0, 0};
    static constexpr Engine::Vector3 One{1, 1, 1};
    // One at 100 pixels per unit.
    static constexpr Engine::Vector3 PPUOne = One * 100;
    static constexpr Engine::Vector3 Half{0.5f, 0.5f, 0.5f};
    static constexpr Engine::Vector3 XMirror{-1, 1, 1};
};

}  // namespace QuorelCore
