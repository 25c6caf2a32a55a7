#pragma once

namespace UI::C505_tips {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct C505_tipsBinder {
    static void BindAll();
};

}  // namespace UI::C505_tips
