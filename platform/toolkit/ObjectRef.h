#pragma once

#include <memory>

#include "toolkit/Object.h"

namespace Toolkit {

// A weak handle to a display object: it reads null once the object has been
// freed (a disposed object still reads until the end of its frame; check
// IsDisposed for that). Copyable, never owning.
template <class T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(T* object) : object_(object) {
        if (object != nullptr) {
            token_ = static_cast<const Object*>(object)->LifeToken();
        }
    }

    T* Get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        object_ = nullptr;
        token_.reset();
    }

  private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace Toolkit
