#pragma once

namespace UI::D115_interstitialAnim {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses.
struct D115_interstitialAnimBinder {
    static void BindAll();
};

}  // namespace UI::D115_interstitialAnim
