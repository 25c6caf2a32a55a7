#pragma once

#include "engine/render/Collider.h"
#include "engine/render/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// The getters the world-object input components share: each component is one per object,
// added on first request.
struct WorldInputAccess {
    template <class T>
    static T* GetOrAdd(Engine::SceneObject* obj) {
        if (obj == nullptr) {
            return nullptr;
        }
        if (T* existing = obj->GetComponent<T>()) {
            return existing;
        }
        return obj->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAdd(const Engine::Component* component) {
        return GetOrAdd<T>(component != nullptr ? component->GetSceneObject() : nullptr);
    }

    // With `isAutoCreateCollider`, a collider of that kind is added when the object has none.
    template <class T, class ColliderT>
    static T* GetWithCollider(Engine::SceneObject* obj, bool isAutoCreateCollider) {
        if (obj != nullptr && isAutoCreateCollider && obj->GetComponent<ColliderT>() == nullptr) {
            obj->AddComponent<ColliderT>();
        }
        return GetOrAdd<T>(obj);
    }

    template <class T>
    static void Remove(Engine::SceneObject* obj) {
        if (obj == nullptr) {
            return;
        }
        if (T* existing = obj->GetComponent<T>()) {
            Engine::Object::Destroy(existing);
        }
    }

    // The collider kept in `kept` while it exists; else a new one on the owner's object, added
    // without looking for one already there.
    template <class ColliderT>
    static ColliderT* KeptOrNew(Engine::Ref<ColliderT>& kept, Engine::Component& owner) {
        if (ColliderT* existing = kept.Get()) {
            return existing;
        }
        ColliderT* added = owner.GetSceneObject()->AddComponent<ColliderT>();
        kept = added;
        return added;
    }
};

}  // namespace QuorelCore
