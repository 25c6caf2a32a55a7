#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/bus/Payload.h"
#include "core/entity/BaseSystem.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace QuorelCore {
class DynamicAssetLoader;
class GObjectsPool;
}  // namespace QuorelCore

namespace ProjectApp {

// Plays short-lived board effects (a popped block's burst, a coin trail's spark) from pools
// keyed by template path, each at a world position for its time. The pools, the roots "Pools",
// "GetRoot" and "ReleaseRoot" and the PlayEffect listener are made at the first construction
// and live for the run.
class EffectSystem : public QuorelCore::BaseSystem {
  public:
    EffectSystem();
    ~EffectSystem() override;

    // Gives null when the template does not load.
    static Engine::SceneObject* PlayEffect(std::string_view path, Engine::Vector3 pos,
                                           float seconds, std::function<void()> onRelease,
                                           std::function<void(Engine::SceneObject*)> onGoAction);
    // Plays a PlayEffectData payload; ignores any other payload.
    static void OnPlayEffect(const QuorelCore::Payload& payload);

    static QuorelCore::GObjectsPool* Pools();
    static Engine::SceneObject* Root();

  private:
    static void EnsureMade();
};

}  // namespace ProjectApp
