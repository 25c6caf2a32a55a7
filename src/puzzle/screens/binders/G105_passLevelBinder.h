#pragma once

namespace UI::G105_passLevel {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G105_passLevelBinder {
    static void BindAll();
};

}  // namespace UI::G105_passLevel
