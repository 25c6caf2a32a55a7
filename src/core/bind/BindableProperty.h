#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace BindableDetail {

// Reference-like values (shared or plain pointers to objects) may be absent,
// and an object may say it equals another. Numbers, enumerations and plain
// values compare by value.
template <class T>
struct IsReference : std::false_type {};
template <class U>
struct IsReference<U*> : std::is_class<U> {};
template <class U>
struct IsReference<std::shared_ptr<U>> : std::true_type {};

template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (IsReference<T>::value) {
        if (a == b) {
            return true;
        }
        if (!a || !b) {
            return false;
        }
        if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(*a)>>) {
            return *a == *b;
        } else {
            return false;
        }
    } else {
        return a == b;
    }
}

template <class T>
std::string ValueText(const T& value) {
    if constexpr (IsReference<T>::value) {
        return value ? TextFormat::Of("{0}", *value) : std::string("null");
    } else {
        return TextFormat::Of("{0}", value);
    }
}

}  // namespace BindableDetail

// Holds one value and calls its handler whenever the value really changes.
template <class T>
class BindableProperty {
  public:
    using ValueChangedHandler = std::function<void(T oldValue, T newValue)>;

    T value{};
    ValueChangedHandler onValueChanged;

    BindableProperty() = default;
    explicit BindableProperty(T value) : value(std::move(value)) {}
    BindableProperty(T value, ValueChangedHandler onValueChanged)
        : value(std::move(value)), onValueChanged(std::move(onValueChanged)) {}

    const T& Value() const { return value; }

    // The new value is stored before the handler runs, so it already reads
    // the new value.
    void SetValue(T newValue) {
        if (BindableDetail::ValueEquals(value, newValue)) {
            return;
        }
        T oldValue = std::exchange(value, std::move(newValue));
        ValueChanged(std::move(oldValue), value);
    }

    void QuietlySetValue(T v) { value = std::move(v); }

    // Makes listeners re-read the current value.
    void UpdateCurrValue() { ValueChanged(value, value); }

    void ValueChanged(T oldValue, T newValue) {
        if (onValueChanged) {
            onValueChanged(std::move(oldValue), std::move(newValue));
        }
    }

    // The text of the current value; an absent reference reads "null".
    std::string ToString() const { return BindableDetail::ValueText(value); }
};

}  // namespace QuorelCore
