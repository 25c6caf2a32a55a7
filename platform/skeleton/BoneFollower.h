#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "skeleton/SkeletonComponent.h"

namespace Skeleton {

// Keeps its object on a bone of a skeleton. Bones carry no pose in this
// runtime, so the object stays where it was placed; the binding is kept and
// checked against the skeleton's data.
class BoneFollower final : public Engine::Component {
  public:
    enum class ScaleMode { None, WorldUniform };

    Engine::Ref<SkeletonComponent> skeleton;
    std::string boneName;
    ScaleMode scaleMode = ScaleMode::None;

    // False when the skeleton is gone or has no bone of that name.
    bool SetBone(std::string_view name) {
        boneName = name;
        return IsValid();
    }
    bool IsValid() const {
        const SkeletonComponent* s = skeleton.Get();
        return s != nullptr && s->Data().HasBone(boneName);
    }
};

}  // namespace Skeleton
