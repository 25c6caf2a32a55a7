#pragma once

#include <stdexcept>
#include <string>

namespace QuorelCore {

// An operation was given no object where it needs one. The scene helpers
// raise it where the original platform failed the same way, so a caller's
// mistake reaches the engine callback's log instead of crashing.
class NullReferenceException : public std::logic_error {
  public:
    explicit NullReferenceException(const std::string& what)
        : std::logic_error("Object reference not set to an instance of an object: " + what) {}
};

// `object` itself; throws NullReferenceException naming `what` when null.
template <class T>
T& Required(T* object, const char* what) {
    if (object == nullptr) {
        throw NullReferenceException(what);
    }
    return *object;
}

}  // namespace QuorelCore
