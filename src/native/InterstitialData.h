#pragma once

#include <functional>
#include <utility>

namespace ProjectApp {

// What the interstitial countdown screen runs when its countdown ends: the show of the advert.
struct InterstitialData {
    std::function<void()> action;

    explicit InterstitialData(std::function<void()> showAction) : action(std::move(showAction)) {}

    void Disable() { action = nullptr; }
};

}  // namespace ProjectApp
