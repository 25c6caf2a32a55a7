#pragma once

namespace UI::G002_getPropWindow {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G002_getPropWindowBinder {
    static void BindAll();
};

}  // namespace UI::G002_getPropWindow
