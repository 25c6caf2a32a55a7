#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "skeleton/SkeletonComponent.h"

namespace Skeleton {

// Keeps a 2D collider of its object in step with a slot's bounding box.
// There is no geometry in this runtime: the binding is kept and checked.
class BoundingBoxFollower final : public Engine::Component {
  public:
    Engine::Ref<SkeletonComponent> skeleton;
    std::string slotName;

    // False when the skeleton is gone or has no slot of that name.
    bool IsValid() const {
        const SkeletonComponent* s = skeleton.Get();
        return s != nullptr && s->Data().HasSlot(slotName);
    }
};

}  // namespace Skeleton
