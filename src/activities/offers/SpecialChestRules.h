#pragma once

#include <cstdint>

namespace ProjectApp {

// The chests' constants as the design table gives them, checked once: a refresh time that is not
// positive, a negative opening cap, a coin range whose minimum is not below its maximum, a cash
// range whose ends are reversed or a chance outside [0, 1] is logged and replaced by its built-in
// value, so the clocks never divide by zero and every draw has a range.
struct SpecialChestRules {
    int32_t freeRefreshTime = 600;
    int32_t freeRewardMin = 100;
    int32_t freeRewardMax = 500;
    int32_t videoRefreshTime = 3600;
    int32_t videoCoinMin = 2000;
    int32_t videoCoinMax = 3000;
    int32_t videoMaxCount = 10;
    float videoPpkMin = 3.0f;
    float videoPpkMax = 10.0f;
    float videoProbability = 0.8f;

    // The current values of SpecialOfferBoxVOStatic, checked (warnings logged once per read).
    static SpecialChestRules FromTable();
};

}  // namespace ProjectApp
