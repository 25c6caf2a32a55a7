#pragma once

namespace UI::G007_help {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G007_helpBinder {
    static void BindAll();
};

}  // namespace UI::G007_help
