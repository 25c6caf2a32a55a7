/*
 * Declares the component that gives other code one place to reach the event system object and its
 * two engine components.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
// Forward declarations are enough for the references below and spare includers the input header.
class EventSystem;
class StandaloneInputModule;
}  // namespace Engine

namespace QuorelPlugin {

// Holds the engine's pointer event system, made from its object template.
class EngineEventSystem : public Engine::Component {
  public:
    static constexpr const char* TemplatePath = "Preset/EngineEventSystem/EngineEventSystem";

    static EngineEventSystem* Instance() { return instance_; }

    // These three are filled by Init, which Awake calls; until then they refer to nothing.
    Engine::Ref<Engine::SceneObject> eventObj;
    Engine::Ref<Engine::EventSystem> eventSystem;
    Engine::Ref<Engine::StandaloneInputModule> inputModule;

    void Awake() override;
    void OnDestroy() override;
    void Init();

  private:
    static inline EngineEventSystem* instance_ = nullptr;
};

}  // namespace QuorelPlugin
