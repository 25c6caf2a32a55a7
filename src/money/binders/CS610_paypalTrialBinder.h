#pragma once

namespace UI::CS610_paypalTrial {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct CS610_paypalTrialBinder {
    static void BindAll();
};

}  // namespace UI::CS610_paypalTrial
