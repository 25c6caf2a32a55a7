#pragma once

namespace UI::CS607_broadcast {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct CS607_broadcastBinder {
    static void BindAll() {}
};

}  // namespace UI::CS607_broadcast
