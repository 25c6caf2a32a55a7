#pragma once

namespace UI::G001_topBar {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G001_topBarBinder {
    static void BindAll();
};

}  // namespace UI::G001_topBar
