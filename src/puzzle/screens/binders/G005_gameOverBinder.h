#pragma once

namespace UI::G005_gameOver {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G005_gameOverBinder {
    static void BindAll();
};

}  // namespace UI::G005_gameOver
