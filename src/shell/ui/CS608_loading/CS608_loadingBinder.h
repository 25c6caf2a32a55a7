#pragma once

namespace UI::CS608_loading {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct CS608_loadingBinder {
    static void BindAll();
};

}  // namespace UI::CS608_loading
