#pragma once

#include <atomic>

#include "core/mgr/SingletonComponentBase.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Base of the engine components that exist once per type T: the first use of Instance creates a
// scene object named after T, adds the T component, places it under "[EngineSingleton]" (in its
// ParentRootName group) and calls its New. Once the quit notification has reached a T, no T is
// created again and Instance gives null. A type that had no instance when the application began
// to quit never hears the notification, so it is refused from that moment too: nothing created
// during the quit would be told to go.
//
// Instance must first be called on the main thread; once the component exists, reading it from
// another thread is safe (a queued bus's Dispatch is meant to be reached that way).
template <class T>
class SingletonComponent : public SingletonComponentBase {
  public:
    static inline std::atomic<bool> IsAppQuit{false};

    static T* Instance() {
        T* instance = m_instance.load();
        if (instance != nullptr || IsAppQuit) {
            return instance;
        }
        if (IsQuitNotified()) {
            IsAppQuit = true;
            return nullptr;
        }
        return CreateInstance();
    }

    void OnDestroy() override {
        T* self = static_cast<T*>(this);
        m_instance.compare_exchange_strong(self, nullptr);
    }

    // The slot empties at once: in this engine no frame follows the quit notification, so the
    // deferred destruction would otherwise leave Instance handing out the quitting component
    // until the engine itself is torn down. The application object hears the notification
    // first (it runs first in every hook), so its clean-up still reaches every singleton.
    void OnApplicationQuit() override {
        IsAppQuit = true;
        if (T* instance = m_instance.exchange(nullptr)) {
            Engine::Object::Destroy(instance->GetSceneObject());
        }
    }

  private:
    static T* CreateInstance() {
        Engine::SceneObject* go = Engine::SceneObject::Create(ClassNameOf(typeid(T)));
        T* instance = go->template AddComponent<T>();
        m_instance = instance;
        SetSelfParentRoot(go, instance->ParentRootName());
        instance->New();
        return instance;
    }

    static inline std::atomic<T*> m_instance{nullptr};
};

}  // namespace QuorelCore
