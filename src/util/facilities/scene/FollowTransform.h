#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Keeps its object at the target's world position (rotation and scale are
// its own), from before its first frame and then every frame.
class FollowTransform : public Engine::Component {
  public:
    void Start() override { Follow(); }
    void Update() override { Follow(); }

    // Set on the authored object. While it is missing (never set, or
    // destroyed) the object stays where it is.
    Engine::Ref<Engine::SceneObject> target;

  private:
    void Follow();
};

}  // namespace QuorelCore
