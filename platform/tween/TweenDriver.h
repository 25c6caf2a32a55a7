#pragma once

#include "engine/scene/Component.h"

namespace Tween {

// Plays the tweens once per frame from the engine's deltas. Lives on the
// tween library's persistent root object.
class TweenDriver final : public Engine::Component {
  public:
    void Update() override;
    // Without the root object nothing would play what is left: it goes too.
    void OnDestroy() override;
};

}  // namespace Tween
