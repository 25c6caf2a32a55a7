#pragma once

namespace UI::G003_hammerProp {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G003_hammerPropBinder {
    static void BindAll();
};

}  // namespace UI::G003_hammerProp
