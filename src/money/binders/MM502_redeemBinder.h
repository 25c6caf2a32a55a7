#pragma once

namespace UI::MM502_redeem {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct MM502_redeemBinder {
    static void BindAll() {}
};

}  // namespace UI::MM502_redeem
