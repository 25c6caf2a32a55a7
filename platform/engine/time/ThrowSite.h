#pragma once

#include <typeinfo>
#include <utility>

#include "engine/time/StackTrace.h"

namespace Engine {

// What an exception raised through Raise carries besides itself: the stack
// of the place that raised it, and the type it was raised as.
class ThrowSite {
  public:
    virtual ~ThrowSite() = default;

    const StackTrace& Stack() const { return m_stack; }
    const std::type_info& RaisedType() const { return *m_type; }

  protected:
    ThrowSite(const std::type_info& type, StackTrace stack)
        : m_type(&type), m_stack(std::move(stack)) {}

  private:
    const std::type_info* m_type;
    StackTrace m_stack;
};

// E with its throw site; caught as E like any other E.
template <class E>
class WithThrowSite : public E, public ThrowSite {
  public:
    template <class... A>
    explicit WithThrowSite(StackTrace stack, A&&... args)
        : E(std::forward<A>(args)...), ThrowSite(typeid(E), std::move(stack)) {}
};

// Throws E(args...) with the stack of Raise's caller, so that whoever logs it
// shows where it came from rather than where it was caught.
template <class E, class... A>
[[noreturn, gnu::noinline]] void Raise(A&&... args) {
    throw WithThrowSite<E>(StackTrace::Capture(1), std::forward<A>(args)...);
}

}  // namespace Engine
