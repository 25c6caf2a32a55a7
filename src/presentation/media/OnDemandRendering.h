#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// Frame settings for a scene: vertical sync off and 60 frames a second, once it starts.
class OnDemandRendering : public Engine::Component {
  public:
    static constexpr int TargetFrameRate = 60;

    void Start() override;
};

}  // namespace QuorelCore
