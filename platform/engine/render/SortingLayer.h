#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The project's sorting layers, drawn in list order: renderers of a later
// layer are drawn on top of every renderer of an earlier one, whatever their
// sorting order. Only "Default" exists until SetLayers. Main thread only.
class SortingLayer {
  public:
    // The layers bottom to top; "Default" is added at the bottom when
    // missing, and repeated or empty names are dropped.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& Layers();
    // The layer's place relative to "Default" (0): negative below it,
    // positive above. An unknown name counts as "Default".
    static int GetLayerValueFromName(std::string_view name);
    static void Reset();
};

}  // namespace Engine
