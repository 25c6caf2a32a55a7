#include "presentation/media/ParticaleUnscaledTime.h"

#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace QuorelCore {

void ParticaleUnscaledTime::Start() {
    particle = GetComponent<Engine::ParticleSystem>();
    lastTime = Engine::Time::RealtimeSinceStartupAsDouble();
}

void ParticaleUnscaledTime::Update() {
    const double now = Engine::Time::RealtimeSinceStartupAsDouble();
    if (particle != nullptr) {
        particle->Simulate(static_cast<float>(now - lastTime), true, false);
    }
    lastTime = now;
}

}  // namespace QuorelCore
