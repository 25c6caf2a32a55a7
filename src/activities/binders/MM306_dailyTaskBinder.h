#pragma once

namespace UI::MM306_dailyTask {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM306_dailyTaskBinder {
    static void BindAll();
};

}  // namespace UI::MM306_dailyTask
