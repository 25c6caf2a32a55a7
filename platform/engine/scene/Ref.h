#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

// A weak handle to a scene object or component: it reads null once the target
// has been destroyed. Copyable, comparable, never owning.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target != nullptr) {
            token_ = static_cast<const Object*>(target)->LifeToken();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null once the target is destroyed.
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() {
        target_ = nullptr;
        token_.reset();
    }

    // A Ref of another type when the target is one (null otherwise).
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace Engine
