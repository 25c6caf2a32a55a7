#pragma once

#include <vector>

#include "engine/render/SceneDraw.h"
#include "engine/scene/Ref.h"
#include "toolkit/Object.h"

namespace Engine {
class SceneObject;
}

namespace Toolkit {

// A display object that shows a scene object inside the toolkit's layers, so
// that world effects (trails, a meteor) can fly over the screens. The scene
// object's origin is drawn at the wrapper's own origin, one unit of the scene
// object's space per root-space unit: a caller that wants world units shown
// as pixels scales the object by 100 first. While hosted, the object and its
// descendants are on the "UI" layer, which the world camera does not show, so
// it is drawn once; ClearTarget puts their layers back.
class SceneWrapper : public Object {
  public:
    SceneWrapper();
    explicit SceneWrapper(Engine::SceneObject* target);
    ~SceneWrapper() override;

    void SetTarget(Engine::SceneObject* target);
    // Null when none was set or the object has been destroyed.
    Engine::SceneObject* Target() const { return target_.Get(); }
    void ClearTarget();

    void Draw(DrawContext& context) override;

  private:
    struct SavedLayer {
        Engine::Ref<Engine::SceneObject> object;
        int layer;
    };
    void MoveToUILayer(Engine::SceneObject& object);

    Engine::Ref<Engine::SceneObject> target_;
    std::vector<SavedLayer> savedLayers_;
    Engine::SceneDraw sceneDraw_;
};

}  // namespace Toolkit
