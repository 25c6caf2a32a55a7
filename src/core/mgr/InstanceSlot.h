#pragma once

#include <memory>
#include <vector>

namespace QuorelCore {

// The static slot of a lazily created plain singleton. Retiring the instance empties the slot, so
// that the next use creates a fresh one, but keeps the retired object alive until the process
// ends: modules cache these pointers, and a disposal often runs inside the object's own member
// function, which must be able to go on after it has emptied the slot.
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
            m_retired.push_back(std::move(m_instance));
        }
    }

  private:
    std::unique_ptr<T> m_instance;
    std::vector<std::unique_ptr<T>> m_retired;
};

}  // namespace QuorelCore
