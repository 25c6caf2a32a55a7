#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The engine's layer names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; the others unnamed.
class LayerMask {
  public:
    // -1 for a name that names no layer.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
};

}  // namespace Engine
