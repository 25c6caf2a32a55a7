#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Engine {

Bounds Renderer::GetBounds() const {
    return {GetTransform().Position(), Vector3::Zero()};
}

Bounds Renderer::WorldBoundsOf(Vector3 localSize) const {
    const Transform& t = GetTransform();
    const Vector3 half = localSize * 0.5f;
    Vector3 lo = t.TransformPoint(-half);
    Vector3 hi = lo;
    // The world box holds every corner of the placed local box.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                            corner & 4 ? half.z : -half.z};
        const Vector3 p = t.TransformPoint(local);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite) {
        return Renderer::GetBounds();
    }
    const Vector2 size = sprite->WorldSize();
    return WorldBoundsOf({size.x, size.y, 0});
}

}  // namespace Engine
