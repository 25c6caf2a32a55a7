#pragma once

namespace UI::MM307_contactUs {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM307_contactUsBinder {
    static void BindAll();
};

}  // namespace UI::MM307_contactUs
