#pragma once

namespace UI::CS611_googleplayCard {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct CS611_googleplayCardBinder {
    static void BindAll();
};

}  // namespace UI::CS611_googleplayCard
