/*
 * Builds the pointer event system beneath its own scene object and keeps references to the parts.
 * Awake publishes the instance, marks the object to outlive scene changes, and only then calls
 * Init.
 */
#include "core/launch/EngineEventSystem.h"

#include "engine/input/EventSystem.h"
#include "engine/storage/Resources.h"
#include "util/log/LogUtil.h"
#include "util/scene/EngineObjectUtil.h"

namespace QuorelPlugin {

void EngineEventSystem::Awake() {
    instance_ = this;
    QuorelCore::EngineObjectUtil::SetDontDestroyOnLoad(GetSceneObject());
    Init();
}

void EngineEventSystem::OnDestroy() {
    // Only the current instance clears the pointer, so an older one destroyed late does not wipe
    // out its successor.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void EngineEventSystem::Init() {
    Engine::SceneObject* obj = Engine::Resources::Instantiate(TemplatePath, GetSceneObject());
    if (obj == nullptr) {
        // Without the template the two engine components are made directly.
        obj = Engine::SceneObject::Create("EngineEventSystem", GetSceneObject());
        obj->AddComponent<Engine::EventSystem>();
        obj->AddComponent<Engine::StandaloneInputModule>();
    }
    eventObj = obj;
    eventSystem = obj->GetComponent<Engine::EventSystem>();
    inputModule = obj->GetComponent<Engine::StandaloneInputModule>();
    LogUtil::Log("[EngineEventSystem]Init");
}

}  // namespace QuorelPlugin
