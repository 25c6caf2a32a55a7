#pragma once

namespace UI::CS607_broadcast {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct CS607_broadcastBinder {
    static void BindAll();
};

}  // namespace UI::CS607_broadcast
