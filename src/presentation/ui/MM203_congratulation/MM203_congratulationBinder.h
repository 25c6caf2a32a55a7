#pragma once

namespace UI::MM203_congratulation {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM203_congratulationBinder {
    static void BindAll();
};

}  // namespace UI::MM203_congratulation
