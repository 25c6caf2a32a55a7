#pragma once

namespace ProjectApp {

// Shared flags of the shell screens.
struct CommonConst {
    // The raffle badge; the new-day check raises it.
    static inline bool RaffleRedPiont = false;
};

}  // namespace ProjectApp
