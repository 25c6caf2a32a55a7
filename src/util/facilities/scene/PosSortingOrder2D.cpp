/*
 * Caches the sprite renderer and half its box in Start; the other two methods only reset the floor
 * height or write a log line.
 */
#include "util/facilities/scene/PosSortingOrder2D.h"

#include "util/log/LogUtil.h"
#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

void PosSortingOrder2D::Start() {
    Engine::SpriteRenderer& renderer =
        Required(GetComponent<Engine::SpriteRenderer>(), "spriteRenderer");
    // Stored only after Required has passed, so a failed Start leaves this field and both halves
    // untouched.
    spriteRenderer = &renderer;
    const Engine::Bounds bounds = renderer.GetBounds();
    m_spriteHalfWidth = bounds.size.x * 0.5f;
    m_spriteHalfHeight = bounds.size.y * 0.5f;
}

void PosSortingOrder2D::ClearFloorHeight() {
    m_floorHeight = 0;
    LogUtil::Log("ClearFloorHeight");
}

void PosSortingOrder2D::DebugSortingOrder() {
    LogUtil::Log("DebugSortingOrder");
}

}  // namespace QuorelCore
