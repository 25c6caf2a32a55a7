#pragma once

namespace UI::MM302_dailySignIn {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM302_dailySignInBinder {
    static void BindAll();
};

}  // namespace UI::MM302_dailySignIn
