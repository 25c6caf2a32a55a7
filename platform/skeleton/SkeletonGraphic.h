#pragma once

#include "skeleton/SkeletonComponent.h"

namespace Skeleton {

// The canvas-UI skeleton component.
class SkeletonGraphic final : public SkeletonComponent {
  public:
    using SkeletonComponent::SkeletonComponent;
};

}  // namespace Skeleton
