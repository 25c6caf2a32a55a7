#pragma once

namespace UI::font_wordart {

// The package's binder. The package holds only its lettering, no component class, so BindAll
// registers nothing.
struct font_wordartBinder {
    static void BindAll() {}
};

}  // namespace UI::font_wordart
