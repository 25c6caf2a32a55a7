#pragma once

namespace Engine {
class SceneObject;
}

namespace ProjectApp {

// The game's money canvas: one object, kept across scene loads, with a canvas root, its graphic
// raycaster, a scaler to the toolkit's design size and the money canvas component, whose start
// puts the template pages' root ("Prefab/Common/MmRootUI") under it.
class MmCanvasRegister {
  public:
    static constexpr const char* CanvasName = "MmCanvas";

    // Makes the canvas unless one is there already; gives it either way.
    static Engine::SceneObject* Create();
};

}  // namespace ProjectApp
