/*
 * Keeps the ordered list of layer names and turns a name into its signed distance from "Default".
 * SetLayers and Reset both leave "Default" in the list, and the lookup relies on that.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> layers;
    for (const std::string& name : names) {
        if (!name.empty() && std::find(layers.begin(), layers.end(), name) == layers.end()) {
            layers.push_back(name);
        }
    }
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) {
        layers.insert(layers.begin(), "Default");
    }
    Names() = std::move(layers);
}

const std::vector<std::string>& SortingLayer::Layers() {
    return Names();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const std::vector<std::string>& names = Names();
    // Always found, so the subtraction below is valid. With the layers Back, Default, Front,
    // "Back" gives -1 and "Front" gives 1.
    const auto base = std::find(names.begin(), names.end(), "Default");
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? 0 : static_cast<int>(found - base);
}

void SortingLayer::Reset() {
    Names() = {"Default"};
}

}  // namespace Engine
