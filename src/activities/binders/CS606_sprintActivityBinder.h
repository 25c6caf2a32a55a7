#pragma once

namespace UI::CS606_sprintActivity {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct CS606_sprintActivityBinder {
    static void BindAll();
};

}  // namespace UI::CS606_sprintActivity
