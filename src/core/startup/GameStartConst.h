#pragma once

namespace ProjectApp {

// Switches of the game-start pop-up chain, all on.
struct GameStartConst {
    static inline bool openCheckIn = true;
    static inline bool openOffine = true;
    static inline bool OpenSubscribe = true;
    static inline bool OpenReferralCode = true;
    static inline bool OpenRaffle = true;
};

}  // namespace ProjectApp
