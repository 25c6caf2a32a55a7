#pragma once

namespace UI::MM508_main {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM508_mainBinder {
    static void BindAll();
};

}  // namespace UI::MM508_main
