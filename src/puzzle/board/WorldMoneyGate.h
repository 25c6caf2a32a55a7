#pragma once

#include <functional>

#include "engine/render/MathTypes.h"

namespace ProjectApp {

// What the puzzle world asks of the money module, which sits above the puzzle. The composition
// root fills these; unfilled, each does the least that keeps the level flow going: no cash
// engine to clear, no cash paid, no cash window (the flow goes on at once) and a reward flight
// that lands at once.
struct WorldMoneyGate {
    // Clears the cash engine's free-reward flag; nothing while the engine does not exist.
    static inline std::function<void()> ClearFreeReward;
    // Pays a fixed cash amount through the cash engine (a gold block's cash).
    static inline std::function<void(float amount)> FetchCash;
    // Shows the forced cash reward window of a gift-card block; `onEnd` must run when it closes
    // or pays. Returns false when no window was shown.
    static inline std::function<bool(std::function<void()> onEnd)> ShowCashReward;
    // Flies `amount` coins from the reward window's chest to the coin counter with a
    // transparent mask and calls `landed` once when the flight has landed.
    static inline std::function<void(int32_t amount, std::function<void()> landed)> ShowCoinFlight;
    // The anchor of the cash counter (true) or the coin counter (false), screen-toolkit root space.
    static inline std::function<Engine::Vector2(bool cash)> CounterPos;

    static void ClearCashFreeReward() {
        if (ClearFreeReward) {
            ClearFreeReward();
        }
    }
    static void PayCash(float amount) {
        if (FetchCash) {
            FetchCash(amount);
        }
    }
    static Engine::Vector2 CounterAnchor(bool cash) {
        return CounterPos ? CounterPos(cash) : Engine::Vector2{};
    }
    static bool TryShowCashReward(std::function<void()> onEnd) {
        return ShowCashReward && ShowCashReward(std::move(onEnd));
    }
    static void FlyCoins(int32_t amount, std::function<void()> landed) {
        if (ShowCoinFlight) {
            ShowCoinFlight(amount, std::move(landed));
        } else if (landed) {
            landed();
        }
    }
};

}  // namespace ProjectApp
