#pragma once

namespace UI::G006_gameSetting {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses; they come with the screens that use them.
struct G006_gameSettingBinder {
    static void BindAll() {}
};

}  // namespace UI::G006_gameSetting
