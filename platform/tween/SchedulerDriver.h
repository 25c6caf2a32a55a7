#pragma once

#include "engine/scene/Component.h"

namespace Tween {

// Runs the delayed-call scheduler once per frame from the engine's deltas.
// Lives on the scheduler's persistent root object.
class SchedulerDriver final : public Engine::Component {
  public:
    void Update() override;
    // Without the root object nothing would play what is left: it goes too.
    void OnDestroy() override;
};

}  // namespace Tween
