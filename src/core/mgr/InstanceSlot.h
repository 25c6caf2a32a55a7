#pragma once

#include <memory>

#include "core/mgr/RetiredObjects.h"

namespace QuorelCore {

// The static slot of a lazily created plain singleton. Retiring the instance empties the slot, so
// that the next use creates a fresh one, and hands the object to RetiredObjects, which keeps it
// alive until nothing of its run can reach it.
template <class T>
class InstanceSlot {
  public:
    T* Get() const { return m_instance.get(); }

    // A new instance in the empty slot.
    T* Create() {
        m_instance = std::make_unique<T>();
        return m_instance.get();
    }

    // Empties the slot when it holds `self`; anything else is left alone.
    void Retire(const T* self) {
        if (m_instance && m_instance.get() == self) {
            RetiredObjects::Keep(std::move(m_instance));
        }
    }

  private:
    std::unique_ptr<T> m_instance;
};

}  // namespace QuorelCore
