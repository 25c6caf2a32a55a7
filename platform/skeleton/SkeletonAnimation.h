#pragma once

#include "skeleton/SkeletonComponent.h"

namespace Skeleton {

// The world skeleton component.
class SkeletonAnimation final : public SkeletonComponent {
  public:
    using SkeletonComponent::SkeletonComponent;
};

}  // namespace Skeleton
