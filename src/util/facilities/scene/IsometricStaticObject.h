#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// Measures its sprite before its first frame, for isometric depth sorting.
// The object must carry a sprite renderer; without one, Start fails with
// NullReferenceException (logged by the engine).
class IsometricStaticObject : public Engine::Component {
  public:
    void Start() override;

    float m_floorHeight = 0;
    // Half the sprite bounds' height and width.
    float m_spriteLowerBound = 0;
    float m_spriteHalfWidth = 0;
    static constexpr float m_tan30 = 0.72654253f;
};

}  // namespace QuorelCore
