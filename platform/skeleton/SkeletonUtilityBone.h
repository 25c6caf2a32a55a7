#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Skeleton {

// Marks a scene object as standing for one bone of a skeleton's spawned
// hierarchy. Bones carry no pose in this runtime (nothing is drawn), so a
// following bone object stays where it was placed.
class SkeletonUtilityBone final : public Engine::Component {
  public:
    enum class Mode { Follow, Override };

    std::string boneName;
    Mode mode = Mode::Follow;
    bool position = true;
    bool rotation = true;
    bool scale = true;
};

}  // namespace Skeleton
