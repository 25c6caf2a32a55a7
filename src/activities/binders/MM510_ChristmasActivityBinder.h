#pragma once

namespace UI::MM510_ChristmasActivity {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct MM510_ChristmasActivityBinder {
    static void BindAll() {}
};

}  // namespace UI::MM510_ChristmasActivity
