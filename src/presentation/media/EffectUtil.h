#pragma once

namespace Engine {
class SceneObject;
}

namespace QuorelCore {

// Plays and stops the particle systems of an effect object: the object's own and those of its
// active descendants, each by itself. A null object is ignored. Main thread only.
class EffectUtil {
  public:
    // Each from time 0.
    static void Play(Engine::SceneObject* effect);
    // Each cleared, then stopped.
    static void Stop(Engine::SceneObject* effect);
};

}  // namespace QuorelCore
