#pragma once

namespace UI::MM511_PaypalByTimer {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct MM511_PaypalByTimerBinder {
    static void BindAll();
};

}  // namespace UI::MM511_PaypalByTimer
