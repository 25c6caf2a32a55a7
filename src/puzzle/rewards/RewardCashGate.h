#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/MathTypes.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

// What the cash rewards reached from play ask of the money module and the reward flights, which
// sit above the puzzle. The composition root fills these; unfilled, each does the least that
// keeps a window going: no cash engine, nothing paid (logged, so a lost prize is seen), a flight
// that lands at once, the dollar amount as plain text and the player outside the puzzle.
struct RewardCashGate {
    // The cash engine's balance in dollars; none while the engine does not exist.
    static inline std::function<std::optional<double>()> CashEngineBalance;
    // Asks the cash engine to pay a fixed amount of a reward (no coin flight's cash).
    static inline std::function<void(float amount)> FetchReward;
    // Flies `amount` dollars from `start` (screen-toolkit root space) to the cash counter with a
    // transparent mask and calls `landed` once when it has landed.
    static inline std::function<void(float amount, Engine::Vector2 start,
                                     std::function<void()> landed)>
        ShowCashFlight;
    // The rupiah text of a dollar amount.
    static inline std::function<std::string(double dollars)> RupiahText;
    // The player is in the puzzle (set by the lobby's play button, cleared when the lobby opens).
    static inline std::function<bool()> IsGameScence;

    static std::optional<double> CashBalance() {
        return CashEngineBalance ? CashEngineBalance() : std::nullopt;
    }
    static void PayReward(float amount) {
        if (FetchReward) {
            FetchReward(amount);
        } else {
            LogUtil::LogWarningFormat("[RewardCashGate]No cash engine to pay {0}",
                                      QuorelCore::TextFormat::DoubleText(amount));
        }
    }
    static void FlyCash(float amount, Engine::Vector2 start, std::function<void()> landed) {
        if (ShowCashFlight) {
            ShowCashFlight(amount, start, std::move(landed));
        } else if (landed) {
            landed();
        }
    }
    static std::string Rupiah(double dollars) {
        return RupiahText ? RupiahText(dollars) : QuorelCore::TextFormat::DoubleText(dollars);
    }
    static bool InGameScene() { return IsGameScence && IsGameScence(); }
};

}  // namespace ProjectApp
