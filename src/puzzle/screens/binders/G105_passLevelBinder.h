#pragma once

namespace UI::G105_passLevel {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct G105_passLevelBinder {
    static void BindAll() {}
};

}  // namespace UI::G105_passLevel
