#pragma once

namespace UI::MM502_redeem {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM502_redeemBinder {
    static void BindAll();
};

}  // namespace UI::MM502_redeem
