/*
 * Walks the particle systems under an effect object and restarts or halts them one by one.
 */
#include "presentation/media/EffectUtil.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

void EffectUtil::Play(Engine::SceneObject* effect) {
    if (effect == nullptr) {
        return;
    }
    for (Engine::ParticleSystem* particle :
         effect->GetComponentsInChildren<Engine::ParticleSystem>()) {
        particle->SetTime(0);
        // False keeps the call from spreading to child systems, which the loop reaches itself.
        particle->Play(false);
    }
}

void EffectUtil::Stop(Engine::SceneObject* effect) {
    if (effect == nullptr) {
        return;
    }
    for (Engine::ParticleSystem* particle :
         effect->GetComponentsInChildren<Engine::ParticleSystem>()) {
        // Clear removes the particles already in the air; Stop alone would let them live out.
        particle->Clear(false);
        particle->Stop(false);
    }
}

}  // namespace QuorelCore
