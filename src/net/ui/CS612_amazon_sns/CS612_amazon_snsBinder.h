#pragma once

namespace UI::CS612_amazon_sns {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct CS612_amazon_snsBinder {
    static void BindAll();
};

}  // namespace UI::CS612_amazon_sns
