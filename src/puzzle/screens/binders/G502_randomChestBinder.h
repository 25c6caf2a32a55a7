#pragma once

namespace UI::G502_randomChest {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G502_randomChestBinder {
    static void BindAll();
};

}  // namespace UI::G502_randomChest
