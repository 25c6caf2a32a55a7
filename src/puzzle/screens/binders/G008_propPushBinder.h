#pragma once

namespace UI::G008_propPush {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G008_propPushBinder {
    static void BindAll();
};

}  // namespace UI::G008_propPush
