#pragma once

#include "engine/scene/Component.h"

namespace Toolkit {

// Hands the engine's pointer events to the root while enabled; disabled, the toolkit screens
// take no input and the root still draws and ticks. Lives on the stage object beside the
// StageDriver.
class StageInput : public Engine::Component {
  public:
    void Awake() override;
    void OnDestroy() override;

  private:
    int pointerListener_ = 0;
};

}  // namespace Toolkit
