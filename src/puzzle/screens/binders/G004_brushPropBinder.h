#pragma once

namespace UI::G004_brushProp {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G004_brushPropBinder {
    static void BindAll();
};

}  // namespace UI::G004_brushProp
