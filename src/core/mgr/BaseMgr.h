#pragma once

#include "core/bus/ListenerSet.h"
#include "core/mgr/IMgr.h"
#include "core/mgr/InstanceSlot.h"

namespace QuorelCore {

// Base of the plain managers: a singleton per concrete manager T, created on first use of
// Instance, whose New runs once per creation. The phases do nothing here; a manager that
// overrides Dispose calls this one first and then drops its own tables.
template <class T>
class BaseMgr : public IMgr {
  public:
    static T* Instance() {
        if (m_instance.Get() == nullptr) {
            m_instance.Create()->New();
        }
        return m_instance.Get();
    }

    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    // Removes what the manager added through `listeners`; the next Instance makes a fresh manager.
    void Dispose() override {
        listeners.RemoveAll();
        m_instance.Retire(static_cast<T*>(this));
    }

    virtual void New() {}

  protected:
    // The bus listeners the manager adds in its Init; Dispose removes exactly those.
    ListenerSet listeners;

  private:
    static inline InstanceSlot<T> m_instance;
};

}  // namespace QuorelCore
