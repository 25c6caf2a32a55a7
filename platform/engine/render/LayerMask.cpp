/*
 * Translates between layer numbers and names through one table in which a name's index is its
 * layer.
 */
#include "engine/render/LayerMask.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 32> kNames = {"Default", "TransparentFX", "Ignore Raycast",
                                                     "",        "Water",         "UI"};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unlisted entries of kNames are empty, so without this check an empty name would match the
    // first unnamed layer.
    if (name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kNames.size())) {
        return {};
    }
    return std::string(kNames[static_cast<std::size_t>(layer)]);
}

}  // namespace Engine
