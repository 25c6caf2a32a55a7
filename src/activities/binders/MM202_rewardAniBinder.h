#pragma once

namespace UI::MM202_rewardAni {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM202_rewardAniBinder {
    static void BindAll();
};

}  // namespace UI::MM202_rewardAni
