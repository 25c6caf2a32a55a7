#pragma once

namespace UI::MM512_PaypleRedeem {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct MM512_PaypleRedeemBinder {
    static void BindAll();
};

}  // namespace UI::MM512_PaypleRedeem
