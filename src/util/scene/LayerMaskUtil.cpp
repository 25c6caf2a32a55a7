/*
 * Turns layer names into mask bits and adds sorting groups.
 */
#include "util/scene/LayerMaskUtil.h"

#include "engine/render/LayerMask.h"
#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

int32_t LayerMaskUtil::Get(std::string_view name) {
    // Masking with 31 keeps the shift defined: layer 5 gives 32.
    const auto shift = static_cast<unsigned>(Engine::LayerMask::NameToLayer(name)) & 31u;
    return static_cast<int32_t>(1u << shift);
}

Engine::SortingGroup* LayerMaskUtil::AddSortingGroup(Engine::SceneObject* obj) {
    return Required(obj, "obj").AddComponent<Engine::SortingGroup>();
}

}  // namespace QuorelCore
