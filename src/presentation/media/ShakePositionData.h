#pragma once

#include <memory>

#include "engine/render/AnimationCurve.h"

namespace QuorelCore {

// The curve of a shake: the offset factor over the shake's normalised time.
class ShakePositionData {
  public:
    Engine::AnimationCurve shakeCurve{{Engine::Keyframe(0, 0, 0, 0), Engine::Keyframe(1, 1, 0, 0)}};
};

using ShakePositionDataPtr = std::shared_ptr<const ShakePositionData>;

}  // namespace QuorelCore
