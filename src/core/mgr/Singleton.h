#pragma once

#include "core/mgr/InstanceSlot.h"

namespace QuorelCore {

// Base of the plain singletons: one T, created on first use of Instance (there is no New hook).
// Main thread only.
template <class T>
class Singleton {
  public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T* Instance() {
        if (m_instance.Get() == nullptr) {
            m_instance.Create();
        }
        return m_instance.Get();
    }

    // The next Instance makes a fresh object.
    virtual void Dispose() { m_instance.Retire(static_cast<T*>(this)); }

  private:
    static inline InstanceSlot<T> m_instance;
};

}  // namespace QuorelCore
