#pragma once

namespace UI::C505_tips {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct C505_tipsBinder {
    static void BindAll() {}
};

}  // namespace UI::C505_tips
