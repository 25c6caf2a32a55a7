#pragma once

#include <functional>

namespace ProjectApp {

// What the board's generation asks of the layers above the puzzle: the server's gift switch
// (cash rewards allowed) and whether the cash engine grants a reward card now. The composition
// root fills both; unfilled, each answers false, as the switch does before any user info and
// the cash engine before it exists.
struct BoardRewardGate {
    static inline std::function<bool()> GiftSwitch;
    static inline std::function<bool()> IsGetRewardCard;

    static bool IsGiftSwitchOn() { return GiftSwitch && GiftSwitch(); }
    static bool IsRewardCardAllowed() { return IsGetRewardCard && IsGetRewardCard(); }
};

}  // namespace ProjectApp
