#pragma once

#include <utility>

namespace QuorelCore {

// The value before and after a change: the payload of the typed preference
// and game-data buses. Each bus refills one instance for every change, so a
// listener reads it during its call and does not keep it.
template <class T>
struct ChangeValue {
    T oldValue{};
    T newValue{};

    ChangeValue() = default;
    ChangeValue(T oldValue, T newValue)
        : oldValue(std::move(oldValue)), newValue(std::move(newValue)) {}
};

}  // namespace QuorelCore
