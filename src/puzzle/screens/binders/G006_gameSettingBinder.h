#pragma once

namespace UI::G006_gameSetting {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct G006_gameSettingBinder {
    static void BindAll();
};

}  // namespace UI::G006_gameSetting
