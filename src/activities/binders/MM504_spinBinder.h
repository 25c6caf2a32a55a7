#pragma once

namespace UI::MM504_spin {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM504_spinBinder {
    static void BindAll();
};

}  // namespace UI::MM504_spin
