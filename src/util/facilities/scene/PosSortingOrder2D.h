#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

// Keeps its sprite renderer and measures it before its first frame, for
// sorting 2-D objects by position; it applies no sorting order itself. The
// object must carry a sprite renderer; without one, Start fails with
// NullReferenceException (logged by the engine).
class PosSortingOrder2D : public Engine::Component {
  public:
    static constexpr int32_t BasicsSortingNumer = 100;

    void Start() override;
    void ClearFloorHeight();
    void DebugSortingOrder();

    float m_floorHeight = 0;
    float m_spriteHalfWidth = 0;
    float m_spriteHalfHeight = 0;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}  // namespace QuorelCore
