/*
 * Keeps one host object and uses the recorder component on it as the sign that a recording is
 * running.
 */
#include "native/services/ProfilerOfflineDostorer.h"

#include "native/services/ProfilerDostorerRecorder.h"

namespace QuorelCore {

namespace {

Engine::Ref<Engine::SceneObject>& Host() {
    static Engine::Ref<Engine::SceneObject> host;
    return host;
}

}  // namespace

Engine::SceneObject* ProfilerOfflineDostorer::HostObject() {
    if (Host().Get() == nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create("[ProfilerOfflineDostorer]");
        // Without this a scene change would take the host away, and the recorder with it.
        object->MarkDontDestroyOnLoad();
        Host() = Engine::Ref<Engine::SceneObject>(object);
    }
    return Host().Get();
}

void ProfilerOfflineDostorer::BeginRecord() {
    Engine::SceneObject* host = HostObject();
    // A second call within the recorder's roughly 20 seconds (5 + 5 + 10) adds nothing.
    if (host->GetComponent<ProfilerDostorerRecorder>() == nullptr) {
        host->AddComponent<ProfilerDostorerRecorder>();
    }
}

}  // namespace QuorelCore
