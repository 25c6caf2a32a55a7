#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "util/facilities/pool/IReusable.h"

namespace QuorelCore {

// A pooled copy of a template scene object. The pool drives the four
// operations; a derived wrapper does its own work in the hooks.
class ReusbleUObject : public IReusable {
  public:
    // Once, when the pool has just made the wrapper.
    void New() override { OnNew(); }
    // When the pool destroys the wrapper's scene object.
    void Dispose() override { OnDispose(); }
    // When handed out.
    void Get() override {
        isActive_ = true;
        OnGet();
    }
    // When taken back.
    void Release() override {
        isActive_ = false;
        OnRelease();
    }

    // Handed out (not at rest in its pool).
    bool IsActive() const { return isActive_; }

    Engine::Ref<Engine::SceneObject> sceneObject;

  protected:
    virtual void OnNew() {}
    virtual void OnDispose() {}
    virtual void OnGet() {}
    virtual void OnRelease() {}

  private:
    bool isActive_ = false;
};

}  // namespace QuorelCore
