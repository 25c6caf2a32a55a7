/*
 * Copies a non-negative lightmapIndex to the mesh renderer on waking; an object without one is
 * left alone.
 */
#include "util/facilities/scene/CombineSubMesh.h"

#include "engine/render/Renderer.h"

namespace QuorelCore {

void CombineSubMesh::Awake() {
    if (lightmapIndex < 0) {
        return;
    }
    if (auto* renderer = GetComponent<Engine::MeshRenderer>()) {
        renderer->lightmapIndex = lightmapIndex;
    }
}

}  // namespace QuorelCore
