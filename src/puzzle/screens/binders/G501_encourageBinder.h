#pragma once

namespace UI::G501_encourage {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G501_encourageBinder {
    static void BindAll();
};

}  // namespace UI::G501_encourage
