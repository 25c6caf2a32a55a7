#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace QuorelCore {

// Moves the particle system of its object (with its children) on real time, so the particles
// keep moving while the game's time scale is 0.
class ParticaleUnscaledTime : public Engine::Component {
  public:
    void Start() override;
    void Update() override;

  private:
    double lastTime = 0;
    Engine::ParticleSystem* particle = nullptr;
};

}  // namespace QuorelCore
