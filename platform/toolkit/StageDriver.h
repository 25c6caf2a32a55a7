#pragma once

#include "engine/scene/Component.h"

namespace Toolkit {

// The engine side of the root: hands the engine's pointer events to the
// root, re-reads the screen size and advances the toolkit once per frame.
// The root goes with this component's object.
class StageDriver : public Engine::Component {
  public:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    bool DrivesRoot() const;
    int pointerListener_ = 0;
};

}  // namespace Toolkit
