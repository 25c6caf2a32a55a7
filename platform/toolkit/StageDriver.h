#pragma once

#include "engine/scene/Component.h"

namespace Toolkit {

// The engine side of the root: re-reads the screen size and advances the
// toolkit once per frame (its input comes through the StageInput beside it).
// The root goes with this component's object.
class StageDriver : public Engine::Component {
  public:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    bool DrivesRoot() const;
};

}  // namespace Toolkit
