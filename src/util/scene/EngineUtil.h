#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AudioSource.h"
#include "engine/render/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Static operations over engine objects. Where an operation needs an object
// and gets none, it throws NullReferenceException; Destroy alone accepts a
// missing object.
class EngineUtil {
  public:
    // Destroys the object at the end of the frame when it still exists; a
    // null or destroyed object is ignored.
    static void Destroy(Engine::Object* obj);
    static void Destroy(const Engine::Ref<Engine::Object>& obj) { Destroy(obj.Get()); }
    // The same once `delay` seconds of scaled time have passed.
    static void Destroy(Engine::Object* obj, float delay);

    static bool CompareTag(const Engine::SceneObject* obj, std::string_view tag);
    static void SetDontDestroyOnLoad(Engine::SceneObject* obj);
    // The engine's instance id, cut to 32 bits.
    static int32_t GetInstanceID(const Engine::Object* obj);
    // An engine object's hash code is its instance id.
    static int32_t GetHashCode(const Engine::Object* obj) { return GetInstanceID(obj); }

    // The object itself or, depth-first and pre-order, the first descendant
    // whose name equals `name` exactly; null when none.
    static Engine::SceneObject* RecursionFind(Engine::SceneObject* obj, std::string_view name);
    static Engine::Transform* RecursionFind(Engine::Transform* node, std::string_view name);
    // Pre-order walk appending every node whose name is in `names`; a node's
    // children are visited only while fewer nodes than names were found.
    static void RecursionFindTransforms(const std::vector<std::string>& names,
                                        Engine::Transform* node,
                                        std::vector<Engine::Transform*>& result);

    // The sorting order of every renderer of the object and of its active
    // descendants.
    static void SetSortingOrder(Engine::SceneObject* obj, int order);
    // A new root object named after the sprite, showing it at that order.
    static Engine::SpriteRenderer* CreateSpriteObject(const Engine::SpritePtr& sprite, int order);
    static Engine::SceneObject* CreatePrimitiveObject(Engine::PrimitiveType type) {
        return Engine::Primitive::Create(type);
    }
    // The playback position in seconds: sample position over the clip's rate.
    static float GetAduioTrackTime(const Engine::AudioSource* source);

    // The object's component of that kind, added when missing.
    template <class T>
    static T* GetComponentOrAdd(Engine::SceneObject* obj);
    template <class T>
    static T* GetComponentOrAdd(Engine::Component* component);

    // A new instance of the object template, a root of the scene. A missing
    // template is refused with the engine's error line and gives null.
    static Engine::SceneObject* Instantiate(const Engine::ObjectTemplate* original);
    static Engine::SceneObject* Instantiate(const Engine::ObjectTemplate& original) {
        return Instantiate(&original);
    }

    // Kept for templates that still call it; the shader fix it stood for has
    // no counterpart here.
    static void AddFixABShader(Engine::SceneObject* /*obj*/) {}

    // Runs `apply` on every renderer of the object and its active descendants.
    template <class F>
    static void ForEachRenderer(Engine::SceneObject* obj, F&& apply);
    // Runs `apply` on the object and on every active descendant.
    template <class F>
    static void ForSelfAndActiveDescendants(Engine::SceneObject& obj, F& apply);
};

}  // namespace QuorelCore

#include "util/reflect/NullReferenceException.h"

template <class T>
T* QuorelCore::EngineUtil::GetComponentOrAdd(Engine::SceneObject* obj) {
    Engine::SceneObject& object = Required(obj, "obj");
    if (T* existing = object.GetComponent<T>()) {
        return existing;
    }
    return object.AddComponent<T>();
}

template <class T>
T* QuorelCore::EngineUtil::GetComponentOrAdd(Engine::Component* component) {
    return GetComponentOrAdd<T>(Required(component, "component").GetSceneObject());
}

template <class F>
void QuorelCore::EngineUtil::ForSelfAndActiveDescendants(Engine::SceneObject& obj, F& apply) {
    apply(obj);
    for (Engine::SceneObject* child : obj.Children()) {
        if (child->ActiveSelf()) {
            ForSelfAndActiveDescendants(*child, apply);
        }
    }
}

template <class F>
void QuorelCore::EngineUtil::ForEachRenderer(Engine::SceneObject* obj, F&& apply) {
    auto each = [&apply](Engine::SceneObject& o) {
        for (Engine::Renderer* renderer : o.GetComponents<Engine::Renderer>()) {
            apply(*renderer);
        }
    };
    ForSelfAndActiveDescendants(Required(obj, "obj"), each);
}
