#pragma once

#include <functional>

namespace ProjectApp {

// What the common globals ask of the money module, which sits above them; the composition root
// fills it. Empty, it answers as the module being absent: no card value collected.
struct CommonGlobalSeams {
    // The Google Play card value collected, in dollars.
    static inline std::function<float()> totalGooglePlayCard;

    static float TotalGooglePlayCard() {
        return totalGooglePlayCard ? totalGooglePlayCard() : 0.0f;
    }
};

}  // namespace ProjectApp
