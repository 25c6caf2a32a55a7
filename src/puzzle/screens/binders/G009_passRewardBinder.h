#pragma once

namespace UI::G009_passReward {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G009_passRewardBinder {
    static void BindAll();
};

}  // namespace UI::G009_passReward
