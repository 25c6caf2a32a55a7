#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// A component whose Instance is the last instance of T that woke. Unlike
// SingletonComponent it never creates itself: it exists only where a scene or
// template places it. A derived class that overrides Awake or OnDestroy calls
// these first.
template <class T>
class SingletonComponentSimple : public Engine::Component {
  public:
    static T* Instance() { return instance_; }

    void Awake() override { instance_ = static_cast<T*>(this); }
    // Only the instance itself clears the slot: an older instance going away
    // must not hide a newer one that is still alive.
    void OnDestroy() override {
        if (instance_ == static_cast<T*>(this)) {
            instance_ = nullptr;
        }
    }

  private:
    static inline T* instance_ = nullptr;
};

}  // namespace QuorelCore
