#pragma once

namespace UI::MM503_profile {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM503_profileBinder {
    static void BindAll();
};

}  // namespace UI::MM503_profile
