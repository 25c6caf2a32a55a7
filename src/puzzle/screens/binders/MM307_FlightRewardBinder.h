#pragma once

namespace UI::MM307_FlightReward {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM307_FlightRewardBinder {
    static void BindAll();
};

}  // namespace UI::MM307_FlightReward
