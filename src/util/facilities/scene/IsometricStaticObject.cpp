/*
 * Halves the sprite renderer's box once, in Start: a box 4 wide and 2 high gives half width 2 and
 * lower bound 1.
 */
#include "util/facilities/scene/IsometricStaticObject.h"

#include "engine/render/Renderer.h"
#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

void IsometricStaticObject::Start() {
    const Engine::Bounds bounds =
        Required(GetComponent<Engine::SpriteRenderer>(), "spriteRenderer").GetBounds();
    m_spriteLowerBound = bounds.size.y * 0.5f;
    m_spriteHalfWidth = bounds.size.x * 0.5f;
}

}  // namespace QuorelCore
