#pragma once

namespace UI::MM201_consumeCoinAni {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM201_consumeCoinAniBinder {
    static void BindAll();
};

}  // namespace UI::MM201_consumeCoinAni
