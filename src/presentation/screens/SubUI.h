#pragma once

#include <string>

namespace Toolkit {
class Component;
}

namespace QuorelCore {

// A component opened inside a screen, from any package; the screen manager makes and closes it.
struct SubUI {
    std::string packageName;
    std::string assetName;
    Toolkit::Component* ui = nullptr;
    std::string sceneObjectName;
};

}  // namespace QuorelCore
