#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// Base of everything the engine owns and destroys: scene objects and
// components. Ownership stays inside the engine (the scene owns objects, an
// object owns its components); everyone else holds a Ref<T>, which reads null
// once the object has been destroyed.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique over the process, never reused.
    std::int64_t InstanceId() const { return instanceId_; }

    // Destroys at the end of the current frame (or of the next frame when
    // called between frames). Null, already destroyed or already queued
    // objects are ignored. Destroying a scene object destroys its children
    // first, in reverse order, then its components, in reverse order.
    static void Destroy(Object* object);
    // The same once `delaySeconds` of scaled time have passed (at the end of
    // the frame in which they have); 0 or less is Destroy. Without a Runtime
    // the object is destroyed now.
    static void Destroy(Object* object, float delaySeconds);
    // Destroys now. Never use it on an object whose hook is running further
    // up the stack (the same rule as for `delete this`).
    static void DestroyImmediate(Object* object);

    // True from Destroy until the object is gone.
    bool IsDestroying() const { return destroyRequested_ || destroying_; }

    // The token a Ref watches; it expires when the object is destroyed.
    std::weak_ptr<const void> LifeToken() const { return lifeToken_; }

  protected:
    // The engine's part of destruction: hooks and unlinking. The object is
    // freed by its owner afterwards.
    virtual void DestroyNow() = 0;

  private:
    friend class Runtime;
    friend class SceneObject;
    friend class Component;

    std::int64_t instanceId_;
    std::shared_ptr<const void> lifeToken_;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

}  // namespace Engine
