#pragma once

namespace UI::C504_raffle {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct C504_raffleBinder {
    static void BindAll();
};

}  // namespace UI::C504_raffle
