#pragma once

#include <functional>
#include <optional>

namespace ProjectApp {

// What the surprise window and the flying gift ask of the money module beyond the world's money
// gate (payments, flights and rupiah texts go through WorldMoneyGate). The composition root
// fills these; unfilled, there is no cash engine and the player is outside the puzzle.
struct RewardCashGate {
    // The cash engine's balance in dollars; none while the engine does not exist.
    static inline std::function<std::optional<double>()> CashEngineBalance;
    // The player is in the puzzle (set by the lobby's play button, cleared when the lobby opens).
    static inline std::function<bool()> IsGameScence;

    static std::optional<double> CashBalance() {
        return CashEngineBalance ? CashEngineBalance() : std::nullopt;
    }
    static bool InGameScene() { return IsGameScence && IsGameScence(); }
};

}  // namespace ProjectApp
