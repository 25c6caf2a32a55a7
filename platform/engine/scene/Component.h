#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {

class SceneObject;
class TemplateFields;
class Transform;

// Base of every behaviour on a scene object. The engine calls the hooks on the
// main thread:
// - Awake once, when the component exists on an object active in the
//   hierarchy (at AddComponent, or at the object's first activation);
// - OnEnable / OnDisable each time it becomes / stops being enabled and
//   active in the hierarchy;
// - Start once, before its first FixedUpdate and Update, in the first frame
//   after it was added (a component added inside a frame joins from the next);
// - FixedUpdate per fixed step, Update and LateUpdate per frame;
// - OnDestroy when destroyed (only if Awake ran);
// - OnApplicationFocus / OnApplicationPause / OnApplicationQuit on the
//   Runtime's notifications, for components of objects active in the hierarchy.
// Within one hook, components run by ExecutionOrder, then in the order they
// were added. An exception leaving a hook is logged and the engine goes on.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    // The owner object (never null while the component exists).
    SceneObject* GetSceneObject() const { return owner_; }
    Transform& GetTransform() const;
    // The owner object's name.
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Lower runs earlier within each hook; read once, when the component is
    // added. A class declares its number by overriding this.
    virtual int ExecutionOrder() const { return 0; }

    // Shortcuts to the owner object.
    template <class T>
    T* GetComponent() const;
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // Runs the routine's first step at once; it then resumes by its waits and
    // stops when stopped, when this component is destroyed or when its object
    // leaves the active hierarchy. Starting on an inactive object logs an
    // error and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Reads the settings an object template gives this component; runs once
    // it is added, before its Awake. Components with settings override it.
    virtual void ApplyTemplateFields(const TemplateFields& /*fields*/) {}

    // --- hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    void DestroyNow() override;

  private:
    friend class SceneObject;
    friend class Runtime;

    // OnDisable (if enabled) and OnDestroy (if awoken), routines stopped; once.
    void Teardown();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool tornDown_ = false;
    std::int64_t bornFrame_ = 0;
};

}  // namespace Engine

#include "engine/scene/SceneObject.h"
