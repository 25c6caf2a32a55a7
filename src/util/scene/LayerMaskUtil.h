#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Layer-mask bits by layer name. The layer number is taken modulo 32, so the
// engine's -1 for a name it does not have selects bit 31.
class LayerMaskUtil {
  public:
    // 1 shifted left by the layer number.
    static int32_t Get(std::string_view name);
    // Every bit but that one.
    static int32_t Reverse(std::string_view name) { return ~Get(name); }
    static int32_t Open(int32_t mask, std::string_view name) { return mask | Get(name); }
    static int32_t Close(int32_t mask, std::string_view name) { return mask & ~Get(name); }
    static int32_t Toggle(int32_t mask, std::string_view name) { return mask ^ Get(name); }
    // Adds a sorting group to the object and returns it.
    static Engine::SortingGroup* AddSortingGroup(Engine::SceneObject* obj);
};

}  // namespace QuorelCore
