#pragma once

namespace UI::CS613_pp_redeem {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct CS613_pp_redeemBinder {
    static void BindAll();
};

}  // namespace UI::CS613_pp_redeem
