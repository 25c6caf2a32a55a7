#pragma once

#include <string>

#include "core/bind/ChangeValue.h"
#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

// A text-keyed change bus. Typed (T): the payload is a ChangeValue<T> and the
// bus owns the one instance that every change of that type refills. Untyped
// (void): for changes that carry no old and new value.
template <class Derived, class T>
class ChangeValueDispatcher : public BaseDispatcher<Derived, std::string, ChangeValue<T>> {
  public:
    ChangeValue<T> changeValue;
};

template <class Derived>
class ChangeValueDispatcher<Derived, void> : public BaseDispatcher<Derived, std::string, Payload> {
};

}  // namespace QuorelCore
