#pragma once

namespace UI::MM507_commonMask {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM507_commonMaskBinder {
    static void BindAll();
};

}  // namespace UI::MM507_commonMask
