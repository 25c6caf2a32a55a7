#pragma once

#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

// The one place the PayPal trial reads its build switch. The build keeps the trial off; tests
// turn `forcedOn` on to drive the screens as a build with the switch on would.
struct PayPalTrialSwitch {
    static inline bool forcedOn = false;

    static bool IsOn() { return CommonConfig::PayPalTrialUI || forcedOn; }
};

}  // namespace ProjectApp
