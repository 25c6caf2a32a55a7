#pragma once

namespace UI::C502_wakeUp {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct C502_wakeUpBinder {
    static void BindAll();
};

}  // namespace UI::C502_wakeUp
