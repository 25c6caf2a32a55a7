#pragma once

namespace UI::CS603_gameWindows {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct CS603_gameWindowsBinder {
    static void BindAll();
};

}  // namespace UI::CS603_gameWindows
