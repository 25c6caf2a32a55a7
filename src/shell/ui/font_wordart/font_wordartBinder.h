#pragma once

namespace UI::font_wordart {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct font_wordartBinder {
    static void BindAll() {}
};

}  // namespace UI::font_wordart
