#pragma once

#include <cstdint>

#include "engine/render/LayerMask.h"

namespace QuorelCore {

// The engine layers the framework puts its objects on, looked up by name once.
class LayerMaskConst {
  public:
    static constexpr const char* Everything_Name = "Everything";
    static constexpr const char* Default_Name = "Default";
    static constexpr const char* UI_Name = "UI";

    // "Everything" names no layer: the engine's -1 for a name it does not have.
    static inline const int32_t Everything = Engine::LayerMask::NameToLayer(Everything_Name);
    static inline const int32_t Default = Engine::LayerMask::NameToLayer(Default_Name);
    static inline const int32_t UI = Engine::LayerMask::NameToLayer(UI_Name);
};

}  // namespace QuorelCore
