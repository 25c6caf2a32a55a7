#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "skeleton/SkeletonUtilityBone.h"

namespace Skeleton {

class SkeletonComponent;

// Spawns scene objects for the bones of the skeleton component on the same
// object, so that other objects can be attached to bones.
class SkeletonUtility final : public Engine::Component {
  public:
    // A child "SkeletonUtility-SkeletonRoot" of this object with one child per
    // bone (named after it, carrying a SkeletonUtilityBone in `mode`); a second
    // call replaces the first hierarchy. Null, with a warning, when the object
    // has no skeleton component.
    Engine::Transform* SpawnHierarchy(SkeletonUtilityBone::Mode mode, bool position, bool rotation,
                                      bool scale);
    Engine::SceneObject* Root() const { return root_.Get(); }

  private:
    Engine::Ref<Engine::SceneObject> root_;
};

}  // namespace Skeleton
