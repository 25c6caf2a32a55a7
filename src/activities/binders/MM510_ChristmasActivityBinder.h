#pragma once

namespace UI::MM510_ChristmasActivity {

// The package's binder: registers its component classes with the screen toolkit's object
// factory under their item addresses.
struct MM510_ChristmasActivityBinder {
    static void BindAll();
};

}  // namespace UI::MM510_ChristmasActivity
