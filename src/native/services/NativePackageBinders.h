#pragma once

// The binders of these screen packages. Each BindAll is to register the package's component
// classes with the screen toolkit's object factory under their item addresses; the component
// classes come with the screens that use them, so none registers anything yet.

namespace UI::D115_interstitialAnim {

struct D115_interstitialAnimBinder {
    static void BindAll() {}
};

}  // namespace UI::D115_interstitialAnim
