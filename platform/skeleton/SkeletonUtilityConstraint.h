#pragma once

#include "engine/scene/Component.h"
#include "skeleton/SkeletonUtilityBone.h"

namespace Skeleton {

// A constraint placed beside a utility bone; it finds that bone when it
// wakes. There is no pose for it to change in this runtime.
class SkeletonUtilityConstraint final : public Engine::Component {
  public:
    void Awake() override { bone = GetComponent<SkeletonUtilityBone>(); }

    SkeletonUtilityBone* bone = nullptr;
};

}  // namespace Skeleton
