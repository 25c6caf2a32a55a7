#pragma once

namespace UI::G503_longTermReward {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G503_longTermRewardBinder {
    static void BindAll();
};

}  // namespace UI::G503_longTermReward
