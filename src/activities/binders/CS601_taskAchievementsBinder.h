#pragma once

namespace UI::CS601_taskAchievements {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct CS601_taskAchievementsBinder {
    static void BindAll();
};

}  // namespace UI::CS601_taskAchievements
