#pragma once

namespace UI::MM304_commonWindow {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM304_commonWindowBinder {
    static void BindAll();
};

}  // namespace UI::MM304_commonWindow
