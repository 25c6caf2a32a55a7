#pragma once

namespace UI::G002_getPropWindow {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct G002_getPropWindowBinder {
    static void BindAll() {}
};

}  // namespace UI::G002_getPropWindow
