#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/MathTypes.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

struct CommonCongratulateData;

// What the puzzle world asks of the money module, which sits above the puzzle. The composition
// root fills these; unfilled, each does the least that keeps the level flow going: no cash
// engine to clear, no cash paid, no cash window (the flow goes on at once) and a reward flight
// that lands at once.
struct WorldMoneyGate {
    // Clears the cash engine's free-reward flag; nothing while the engine does not exist.
    static inline std::function<void()> ClearFreeReward;
    // Sets the cash engine's free-reward flag (a card reward was earned with a video).
    static inline std::function<void()> SetFreeReward;
    // Pays a fixed cash amount through the cash engine (a gold block's cash).
    static inline std::function<void(float amount)> FetchCash;
    // Pays a fixed cash reward through the cash engine, counted as one of the day's cash
    // rewards (the long-term and pass-level rewards); nothing while the engine does not exist.
    static inline std::function<void(float amount)> FetchCashReward;
    // Shows the forced cash reward window of a gift-card block; `onEnd` must run when it closes
    // or pays. Returns false when no window was shown.
    static inline std::function<bool(std::function<void()> onEnd)> ShowCashReward;
    // Shows the reward window through the money module, which may offer cash in place of its
    // coin reward; `onFinish` hears true once that cash was collected and false once it was
    // declined (the coin window then comes back). Returns false when not filled.
    static inline std::function<void(std::shared_ptr<CommonCongratulateData> data,
                                     std::function<void(bool taken)> onFinish)>
        ShowCongratulation;
    // Flies `amount` coins from the reward window's chest to the coin counter with a
    // transparent mask and calls `landed` once when the flight has landed.
    static inline std::function<void(int32_t amount, std::function<void()> landed)> ShowCoinFlight;
    // Flies a coin (cash false) or cash (true) reward from `start` (screen-toolkit root space) to
    // its counter with a transparent mask and calls `landed` once when it has landed.
    static inline std::function<void(bool cash, float amount, Engine::Vector2 start,
                                     std::function<void()> landed)>
        ShowRewardFlight;
    // The rupiah text of a dollar amount, as the money module writes it.
    static inline std::function<std::string(double dollars)> RupiahText;
    // The first call of a run made while the gift switch is on opens the 7-day sign-in.
    static inline std::function<void()> SignCheck;
    // The anchor of the cash counter (true) or the coin counter (false), screen-toolkit root space.
    static inline std::function<Engine::Vector2(bool cash)> CounterPos;

    static void ClearCashFreeReward() {
        if (ClearFreeReward) {
            ClearFreeReward();
        }
    }
    static void AllowCashFreeReward() {
        if (SetFreeReward) {
            SetFreeReward();
        }
    }
    static void PayCashReward(float amount) {
        if (FetchCashReward) {
            FetchCashReward(amount);
        }
    }
    static void PayCash(float amount) {
        if (FetchCash) {
            FetchCash(amount);
        }
    }
    static void FlyReward(bool cash, float amount, Engine::Vector2 start,
                          std::function<void()> landed) {
        if (ShowRewardFlight) {
            ShowRewardFlight(cash, amount, start, std::move(landed));
        } else if (landed) {
            landed();
        }
    }
    // Unfilled, the dollars with two decimals.
    static std::string Rupiah(double dollars) {
        return RupiahText ? RupiahText(dollars) : QuorelCore::TextFormat::Of("{0:0.00}", dollars);
    }
    static void CheckSignIn() {
        if (SignCheck) {
            SignCheck();
        }
    }
    static Engine::Vector2 CounterAnchor(bool cash) {
        return CounterPos ? CounterPos(cash) : Engine::Vector2{};
    }
    static bool TryShowCongratulation(std::shared_ptr<CommonCongratulateData> data,
                                      std::function<void(bool taken)> onFinish) {
        if (!ShowCongratulation) {
            return false;
        }
        ShowCongratulation(std::move(data), std::move(onFinish));
        return true;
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
