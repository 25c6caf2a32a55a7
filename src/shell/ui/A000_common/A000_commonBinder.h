#pragma once

namespace UI::A000_common {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct A000_commonBinder {
    static void BindAll();
};

}  // namespace UI::A000_common
