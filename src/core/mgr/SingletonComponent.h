#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace QuorelCore {

// What every component singleton shares: the name of its object and its
// placement under the framework root.
class SingletonComponentBase : public Engine::Component {
  public:
    // The class name without its namespace.
    static std::string ClassName(const std::type_info& type);
    // Hangs `object` in the group `groupName` under "[EngineSingleton]"
    // (directly under it when the name is empty), making the group on first
    // need; leaves it where it is when "[EngineSingleton]" does not exist.
    static void SetSelfParentRoot(Engine::SceneObject* object, std::string_view groupName);

  private:
    static void RecordGroup(Engine::SceneObject* group, std::string_view groupName);
};

// An engine component that exists once: made on its own scene object at the
// first use of Instance, and never again once the application has quit.
// Main thread only.
template <class T>
class SingletonComponent : public SingletonComponentBase {
  public:
    static T* Instance() {
        if (m_instance.Get() == nullptr) {
            if (IsAppQuit) {
                return nullptr;
            }
            CreateInstance();
        }
        return m_instance.Get();
    }

    // The group under "[EngineSingleton]"; empty: none.
    virtual std::string_view ParentRootName() const { return {}; }
    virtual void New() {}
    virtual void Dispose() {}

    void OnDestroy() override {
        if (m_instance.Get() == this) {
            m_instance.Reset();
        }
    }

    void OnApplicationQuit() override {
        IsAppQuit = true;
        if (T* instance = m_instance.Get()) {
            Engine::Object::Destroy(instance->GetSceneObject());
        }
    }

    static inline bool IsAppQuit = false;

  private:
    static void CreateInstance() {
        Engine::SceneObject* object = Engine::SceneObject::Create(ClassName(typeid(T)));
        T* instance = object->AddComponent<T>();
        m_instance = instance;
        SetSelfParentRoot(object, instance->ParentRootName());
        instance->New();
    }

    static inline Engine::Ref<T> m_instance;
};

}  // namespace QuorelCore
